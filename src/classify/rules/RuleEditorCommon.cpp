/*
 * Builds the condition lists the rule editors show and maps between list positions, list texts and
 * cell texts. It also holds the blank test, the trim and the cells that every written row shares.
 * The subject and sender lists both begin with the five text conditions, so positions 0 to 4 mean
 * the same in every list, which conditionTakesText relies on.
 */
#include "RuleEditorCommon.h"

#include "RuleTableEdits.h"

#include "base/BlankText.h"
#include "platform/ByteText.h"

namespace tarnwell {

namespace {

// The list text is what the editor shows and the cell text is what the row stores: "Equals (exact
// match)" is stored as "Equals".
const QList<ConditionEntry> kTextConditions{
    {"Contains", "Contains"},
    {"Contains (whole word)", "Contains (whole word)"},
    {"Equals (exact match)", "Equals"},
    {"Starts with", "Starts with"},
    {"Ends with", "Ends with"},
};

QList<ConditionEntry> withShapes(std::initializer_list<ConditionEntry> shapes)
{
    QList<ConditionEntry> list = kTextConditions;
    list.append(shapes);
    return list;
}

} // namespace

const QList<ConditionEntry> &conditionEntries(ConditionList list)
{
    // Function-local statics are built once, on the first call.
    static const QList<ConditionEntry> subject = withShapes({
        {"Is blank or empty", "Is blank"},
        {"Is all UPPERCASE", "Is UPPERCASE"},
        {"Contains 3 or more consecutive spaces", "Contains >= 3 spaces"},
    });
    static const QList<ConditionEntry> sender = withShapes({
        {"Is blank or empty", "Is blank"},
        {"Is all UPPERCASE", "Is UPPERCASE"},
        {"Is ALL numeric", "All numeric"},
        {"Is at least 1/2 numeric", "50% numeric"},
        {"Starts with a number", "First char numeric"},
    });
    switch (list) {
    case ConditionList::Subject:
        return subject;
    case ConditionList::Sender:
        return sender;
    case ConditionList::Header:
    // Header and white-list editors share the plain text conditions.
    case ConditionList::WhiteList:
        break;
    }
    return kTextConditions;
}

QStringList conditionListTexts(ConditionList list)
{
    QStringList texts;
    for (const ConditionEntry &entry : conditionEntries(list))
        texts.append(QString::fromLatin1(entry.listText));
    return texts;
}

int conditionPosition(ConditionList list, const QByteArray &cellText)
{
    const QList<ConditionEntry> &entries = conditionEntries(list);
    for (int position = 0; position < entries.size(); ++position) {
        // An exact byte comparison, so case matters: a cell holding "contains" gives -1.
        if (cellText == entries[position].cellText)
            return position;
    }
    return -1;
}

int conditionNamed(ConditionList list, const QString &name)
{
    const QList<ConditionEntry> &entries = conditionEntries(list);
    for (int position = 0; position < entries.size(); ++position) {
        // Either text is accepted, so "Equals (exact match)" and "Equals" both give position 2.
        if (name == QLatin1String(entries[position].listText) || name == QLatin1String(entries[position].cellText))
            return position;
    }
    return -1;
}

QByteArray conditionCell(ConditionList list, int position)
{
    const QList<ConditionEntry> &entries = conditionEntries(list);
    // An out-of-range position gives an empty cell instead of indexing past the list.
    if (position < 0 || position >= entries.size())
        return {};
    return entries[position].cellText;
}

bool isBlankEntry(const QString &text)
{
    // The test runs on the stored bytes, so it agrees with the blank test applied to what would be
    // written.
    return isBlankText(storedBytes(text));
}

QString trimmedEntry(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every character up to ' ' (U+0000 to U+0020) is trimmed, including tabs, CR and LF. U+00A0
    // is above ' ' and stays. A text made only of such characters becomes empty.
    while (begin < end && text.at(begin).unicode() <= ' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

QByteArray yesNo(bool yes)
{
    return yes ? QByteArrayLiteral("Yes") : QByteArrayLiteral("No");
}

void writeMark(RuleTable &table, int row, int deleteColumn, bool deletes)
{
    table.setCell(row, deleteColumn, yesNo(deletes));
    CheckGridAdv(table, row, deletes);
}

void fillEmptyHits(RuleTable &table, int row)
{
    // The Hits column depends on the table kind.
    const int column = hitsColumn(table.kind());
    if (table.cell(row, column).isEmpty())
        table.setCell(row, column, "0");
}

} // namespace tarnwell
