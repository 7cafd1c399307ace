/*
 * Answers settingDefault by first asking the general options' field table, then scanning a fixed
 * list of section, name and value triples. Per-slot entries match a name whose trailing number
 * passes MailboxList::isSlot, so one entry serves every slot alike. Other entries must match the
 * whole name. Section and name compare without regard to case.
 */
#include "SettingDefaults.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "accounts/MailboxList.h"

#include <QRegularExpression>

namespace tarnwell {

namespace {

struct Default
{
    const char *section; // "" for the values directly under the key
    const char *name;    // a slot value's name without its number
    const char *value;
    bool perSlot = false;
};

constexpr Default kDefaults[] = {
    {"Server", "Which", "1"},
    {"Server", "Version161", "xx"},
    {"Server", "Server", "", true},
    {"Server", "Mailbox", "", true},
    {"Server", "Check", "1", true},
    {"Server", "Passwd", "", true},
    {"Column", "col1", "220"},
    {"Column", "col2", "140"},
    {"Column", "col3", "120"},
    {"Column", "col4", "40"},
    {"Column", "col5", "130"},
    {"", "FormTop", "10"},
    {"", "FormLeft", "10"},
    {"", "FormWidth", "640"},
    {"", "FormHeight", "440"},
};

// "Server3" -> ("Server", 3); a name without a trailing number gives slot 0.
std::pair<QString, int> slotName(const QString &name)
{
    // The number must be one or two digits not starting with 0 and follow a non-digit. "Server12"
    // gives ("Server", 12), while "Server03" and "Server123" do not match and come back whole with
    // slot 0.
    static const QRegularExpression pattern(QStringLiteral("^(.*[^0-9])([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {name, 0};
    return {match.captured(1), match.captured(2).toInt()};
}

} // namespace

std::optional<QString> settingDefault(const QString &section, const QString &name)
{
    // The general options keep their defaults in their own model.
    if (const GeneralOptionField *field = findGeneralOptionField(section + QLatin1Char('/') + name))
        return storedText(GeneralOptions(), *field);
    const auto [base, slot] = slotName(name);
    for (const Default &d : kDefaults) {
        if (section.compare(QLatin1String(d.section), Qt::CaseInsensitive) != 0)
            continue;
        // A per-slot entry compares the name without its number; any other entry compares the full
        // name.
        const bool matches = d.perSlot ? MailboxList::isSlot(slot) && base.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0
                                       : name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0;
        if (matches)
            return QString::fromLatin1(d.value);
    }
    return std::nullopt;
}

} // namespace tarnwell
