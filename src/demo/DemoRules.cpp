/*
 * Builds the demo home's starter rules. Small helpers turn a condition name and a text into a row
 * of the subject, sender, header or white-list table. fill clears every table, adds the rows and
 * sets the spam options, so the result does not depend on what the home held before. Condition
 * names are written as text and resolved through conditionNamed for each rule's list.
 */
#include "DemoRules.h"

#include "classify/rules/HeaderRuleRow.h"
#include "classify/rules/RuleEditorCommon.h"
#include "classify/rules/RuleRowCommands.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SenderRuleRow.h"
#include "classify/rules/SpamOptions.h"
#include "classify/rules/SubjectRuleRow.h"
#include "classify/rules/WhiteListRuleRow.h"

namespace tarnwell {

namespace {

// Resolves a condition by its name in the given list, so the rules below can say "Contains" rather
// than give a number.
int condition(ConditionList list, const char *name)
{
    return conditionNamed(list, QString::fromLatin1(name));
}

// Every helper below ends here, and the rule type supplies writeRow for its own table.
template <class Rule>
void append(RuleTable &table, const Rule &rule)
{
    rule.writeRow(table, insertRowAt(table, 0));
}

void subject(RuleTable &table, const char *conditionName, const char *text, bool deletes)
{
    SubjectRule rule;
    rule.condition = condition(ConditionList::Subject, conditionName);
    rule.text = QString::fromLatin1(text);
    rule.deletes = deletes;
    append(table, rule);
}

void sender(RuleTable &table, SenderRule::Field field, const char *conditionName, const char *text)
{
    SenderRule rule;
    rule.field = field;
    rule.condition = condition(ConditionList::Sender, conditionName);
    rule.text = QString::fromLatin1(text);
    append(table, rule);
}

void header(RuleTable &table, const char *text)
{
    HeaderRule rule;
    rule.condition = condition(ConditionList::Header, "Contains");
    rule.text = QString::fromLatin1(text);
    append(table, rule);
}

// `image` picks the friend's mark as an offset from kFirstFriendImage.
void friendOf(RuleTable &table, WhiteListRule::Kind kind, const char *text, Mark image)
{
    WhiteListRule rule;
    rule.kind = kind;
    rule.text = QString::fromLatin1(text);
    rule.friendImage = image;
    append(table, rule);
}

} // namespace

void DemoRules::fill(RuleTables &tables, SpamOptions &options)
{
    // Every table is emptied first, so calling fill on a home that has rules replaces them instead
    // of adding to them.
    for (RuleTableKind kind : RuleTables::kinds)
        tables.table(kind).clear();

    // The last argument is `deletes`: a match on a rule with true deletes the message.
    subject(tables.gridSubject, "Contains", "lottery", true);
    subject(tables.gridSubject, "Contains (whole word)", "casino", true);
    subject(tables.gridSubject, "Starts with", "ADV:", true);
    subject(tables.gridSubject, "Contains", "prize", true);
    // Shops' offers are worth a look, not a deletion.
    subject(tables.gridSubject, "Contains (whole word)", "free", false);

    // Each sender rule looks at one part of the sender: the real name, the domain or the address.
    sender(tables.gridFrom, SenderRule::RealName, "Contains", "Prize Department");
    sender(tables.gridFrom, SenderRule::DomainName, "Contains", "discount");
    sender(tables.gridFrom, SenderRule::EmailAddress, "Starts with", "noreply-offers");

    header(tables.gridHeader, "X-Mailer: BulkBlaster");
    header(tables.gridHeader, "X-Spam-Flag: YES");

    friendOf(tables.gridExcept, WhiteListRule::Kind::Address, "sam@okafor-family.example", kFirstFriendImage + 2);
    friendOf(tables.gridExcept, WhiteListRule::Kind::Domain, "corvidlabs.example", kFirstFriendImage + 5);

    // Options are reset to their defaults first, so only those set here differ from them.
    options = SpamOptions{};
    options.largerOn = true;
    options.largerLimit = 20000;
    options.knownSpammers = true;
    options.validDomains = true;
    options.unknownDeletes = true;
    options.asciiOn = true;
    options.asciiDeletes = true;
    // A third: an accented name is not garbled text.
    options.asciiRange = 1;
    options.spellOn = true;
    options.spellLastOn = true;
    // Two misspelled words: one name the dictionary lacks is not spam.
    options.spellCount = 1;
    options.endsLetterOn = true;
    options.endsNumberOn = true;
}

QList<QByteArray> DemoRules::blacklist()
{
    // One full address and one bare domain, each a line of the file.
    return {"deals@megasaver.example", "promo-blast.example"};
}

} // namespace tarnwell
