/*
 * Generates reproducible benchmark inputs from one seeded generator. The inputs are header sets
 * with about one spam-like message in ten, rule tables split among the white list, subject, sender
 * and header grids, and a blacklist loaded from generated text. Every random choice goes through
 * number(), so the output depends on the seed and on the order of calls as well. Made-up domains
 * are random letters plus a suffix, so they rarely coincide with the fixed domains ordinary
 * senders use.
 */
#include "PipelineBenchData.h"

#include "classify/rules/RuleTableEdits.h"

namespace tarnwell::bench {

namespace {

const QList<QByteArray> kWords{"meeting", "invoice", "report", "weekend", "photos", "budget", "draft", "project",
                               "lunch", "tomorrow", "update", "question", "agenda", "minutes", "review", "order",
                               "shipped", "newsletter", "garden", "tips", "account", "password", "schedule",
                               "holiday", "family", "dinner", "tickets", "concert", "flight", "hotel"};
const QList<QByteArray> kSpamWords{"FREE", "viagra", "casino", "lottery", "winner", "cheap", "pills", "refinance",
                                   "mortgage", "bitcoin", "prize", "URGENT", "guaranteed", "diet", "replica"};
const QList<QByteArray> kDomains{"example.com", "example.org", "mail.example.net", "lists.example.org",
                                 "corp.example.co.uk", "shop.example", "news.example.com", "uni.example.edu"};
const QList<QByteArray> kNames{"Alice Smith", "Bob Jones", "Carol White", "Dave Brown", "Eve Black",
                               "Frank Green", "Grace Hall", "Heidi Klein", "Ivan Petrov", "Judy Moore"};
const QList<QByteArray> kMailers{"Microsoft Outlook 16.0", "Apple Mail (2.3608)", "Thunderbird 115.3",
                                 "PHPMailer 6.8", "Floodgate 4.1", "MassMailer Pro"};
const QList<QByteArray> kConditions{"Contains", "Contains (whole word)", "Equals", "Starts with", "Ends with"};

} // namespace

// The same seed gives the same sequence of data, given the same calls in the same order.
PipelineBenchData::PipelineBenchData(unsigned seed) : m_random(seed) {}

// Uniform over 0 to below - 1, so below must be at least 1; pick therefore needs a non-empty list.
int PipelineBenchData::number(int below)
{
    return std::uniform_int_distribution<int>(0, below - 1)(m_random);
}

QByteArray PipelineBenchData::pick(const QList<QByteArray> &list)
{
    return list.at(number(int(list.size())));
}

QByteArray PipelineBenchData::word()
{
    return pick(kWords);
}

QByteArray PipelineBenchData::domain()
{
    return pick(kDomains);
}

// Five to twelve random lowercase letters plus one suffix. For example, number(8) returning 3
// gives eight letters. number(26) indexes only the letters, never the array's terminating null.
QByteArray PipelineBenchData::madeUpDomain()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    QByteArray name;
    const int length = 5 + number(8);
    for (int i = 0; i < length; ++i)
        name += letters[number(26)];
    static const QList<QByteArray> tlds{".com", ".net", ".biz", ".info", ".ru", ".cn", ".co.uk"};
    return name + pick(tlds);
}

QList<HeaderEntry> PipelineBenchData::headerSets(int count)
{
    QList<HeaderEntry> sets;
    sets.reserve(count);
    for (int n = 0; n < count; ++n) {
        // One message in ten is spam-like. Half the spam senders get a made-up domain and half get
        // spamN.example with N from 0 to 499, and the blacklist's every-20th entries cover exactly
        // N from 0 to 499 when it has 10,000 entries.
        const bool spam = number(10) == 0;
        const QByteArray senderDomain = spam ? (number(2) ? madeUpDomain() : "spam" + QByteArray::number(number(500)) + ".example") : domain();
        // Spam users are all digits (0 to 99999), which the All numeric sender rule can catch.
        // Ordinary users are a lowercased first name, for example alice from Alice Smith.
        const QByteArray user = spam ? QByteArray::number(number(100000)) : pick(kNames).split(' ').first().toLower();
        const QByteArray address = user + '@' + senderDomain;
        const QByteArray name = spam ? pick(kSpamWords) + " Deals" : pick(kNames);
        // Ordinary subjects start with Re: two times in three, whenever number(3) is non-zero.
        QByteArray subject = spam ? pick(kSpamWords) + ' ' + word() + " now " + pick(kSpamWords)
                                  : (number(3) ? "Re: " : "") + word() + ' ' + word() + " for " + word();
        // One random id in base 36 is shared by every Received line and the Message-ID of this
        // set.
        const QByteArray id = QByteArray::number(quint64(m_random()), 36);

        HeaderEntry entry;
        // Spam messages are 800 to 4,799 bytes and ordinary ones 2,000 to 61,999.
        entry.size = spam ? 800 + number(4000) : 2000 + number(60000);
        HeaderLines &lines = entry.lines;
        lines << "Return-Path: <" + address + ">";
        // Two to four hops, three lines each, so the Received block has 6 to 12 lines.
        const int hops = 2 + number(3);
        for (int h = 0; h < hops; ++h) {
            lines << "Received: from mx" + QByteArray::number(h) + '.' + senderDomain + " (mx" + QByteArray::number(h) +
                         '.' + senderDomain + " [192.0.2." + QByteArray::number(number(250)) + "])";
            lines << "\tby mail.example.net with ESMTPS id " + id + " for <me@example.net>;";
            lines << "\tTue, 5 Mar 2024 14:0" + QByteArray::number(h) + ":09 +0100";
        }
        lines << "Message-ID: <" + id + '@' + senderDomain + ">";
        lines << "Date: Tue, 5 Mar 2024 14:03:09 +0100";
        lines << "From: \"" + name + "\" <" + address + ">";
        if (number(5) == 0)
            lines << "Reply-To: " + (spam ? "collect@" + madeUpDomain() : address);
        lines << (number(8) == 0 ? QByteArray("To: undisclosed-recipients:;") : QByteArray("To: Me <me@example.net>"));
        if (number(6) == 0)
            lines << "Cc: team@example.org";
        lines << "Subject: " + subject;
        lines << "MIME-Version: 1.0";
        lines << "Content-Type: text/plain; charset=\"utf-8\"";
        lines << "Content-Transfer-Encoding: quoted-printable";
        if (number(2))
            lines << "X-Mailer: " + pick(kMailers);
        if (number(3) == 0)
            lines << "List-Unsubscribe: <mailto:unsubscribe@" + senderDomain + ">";
        lines << "DKIM-Signature: v=1; a=rsa-sha256; c=relaxed/relaxed; d=" + senderDomain + "; s=sel1;";
        lines << "\th=from:to:subject:date:message-id; bh=" + QByteArray(44, 'q') + ';';
        lines << "\tb=" + QByteArray(76, 'Z');
        // The empty line closes the header lines.
        lines << QByteArray();
        sets.append(entry);
    }
    return sets;
}

// Rules are split about 10% white list, 40% subject, 30% sender, and the rest header. For example,
// 100 rules give 10, 40, 30 and 20, and 1,000 give 100, 400, 300 and 200. Header takes the
// remainder, so the counts sum to rules.
RuleTables PipelineBenchData::ruleTables(int rules)
{
    RuleTables tables;
    const int whiteRows = rules / 10;
    const int subjectRows = rules * 4 / 10;
    const int senderRows = rules * 3 / 10;
    const int headerRows = rules - whiteRows - subjectRows - senderRows;
    // Returns Yes one time in oneIn.
    const auto yesNo = [this](int oneIn) { return QByteArray(number(oneIn) == 0 ? "Yes" : "No"); };

    for (int i = 0; i < whiteRows; ++i) {
        const QByteArray image = QByteArray::number(3 + number(12));
        // Cases 0 to 3 each occur once in every ten white-list rows, and the other six rows are
        // Domain name Equals rules.
        switch (i % 10) {
        case 0:
            appendRule(tables.gridExcept, {"Any Header", pick(kConditions), "X-Friend: " + madeUpDomain(), "No", "0", "", image});
            break;
        case 1:
            appendRule(tables.gridExcept, {"CC:", "Contains", "friends@" + madeUpDomain(), "No", "0", "", image});
            break;
        case 2:
            appendRule(tables.gridExcept, {"E-mail address", "Equals", "someone@" + madeUpDomain(), "No", "0", "", image});
            break;
        case 3:
            // One real correspondent's domain among the made-up ones.
            appendRule(tables.gridExcept, {"Domain name", "Equals", i == 3 ? QByteArray("uni.example.edu") : madeUpDomain(), "No", "0", "", image});
            break;
        default:
            appendRule(tables.gridExcept, {"Domain name", "Equals", madeUpDomain(), "No", "0", "", image});
        }
    }
    for (int i = 0; i < subjectRows; ++i) {
        // These two fixed subject checks exist only when there are at least 12 subject rows, which
        // needs 30 or more rules.
        if (i == 7) {
            appendRule(tables.gridSubject, {"", "Is UPPERCASE", "", "", "No", "0"});
        } else if (i == 11) {
            appendRule(tables.gridSubject, {"", "Contains >= 3 spaces", "", "", "No", "0"});
        } else {
            // Mostly made-up words, a spam word now and then.
            const QByteArray pattern = number(8) == 0 ? pick(kSpamWords) : madeUpDomain().split('.').first();
            // The subject pattern is the letters before the first dot of a made-up domain, or now
            // and then a spam word.
            appendRule(tables.gridSubject, {"", pick(kConditions), pattern, yesNo(5), yesNo(3), "0"});
        }
    }
    for (int i = 0; i < senderRows; ++i) {
        // Every sixth sender row (i % 6 == 2) is the All numeric rule, so 300 sender rows include
        // 50 of them.
        switch (i % 6) {
        case 0:
            appendRule(tables.gridFrom, {"", "E-mail address", pick(kConditions), "offers@" + madeUpDomain(), yesNo(2), "0"});
            break;
        case 1:
            appendRule(tables.gridFrom, {"", "Real name", "Contains", pick(kSpamWords) + " Deals " + QByteArray::number(i), yesNo(2), "0"});
            break;
        case 2:
            appendRule(tables.gridFrom, {"", "E-mail address", "All numeric", "", "No", "0"});
            break;
        default:
            appendRule(tables.gridFrom, {"", "Domain name", "Equals", madeUpDomain(), yesNo(2), "0"});
        }
    }
    // The two fixed header rules are always added, so the header grid has at least two rows even
    // if headerRows is smaller; the loop below starts at 2 to count them.
    appendRule(tables.gridHeader, {"", "To does not contain", "me@example.net - MailBox #1", "No", "No", "0"});
    appendRule(tables.gridHeader, {"", "Sender", "does not match Reply-to", "No", "No", "0"});
    for (int i = 2; i < headerRows; ++i) {
        // One header pattern in ten names a mailer's first word; the rest name a made-up X- field.
        const QByteArray pattern = number(10) == 0 ? "X-Mailer: " + pick(kMailers).split(' ').first()
                                                   : "X-" + madeUpDomain().split('.').first() + ": ";
        appendRule(tables.gridHeader, {"", pick(kConditions), pattern, yesNo(4), yesNo(3), "0"});
    }
    return tables;
}

// Every 20th entry is a spam domain, for example spam2.example at i = 40. Of the other entries,
// multiples of three are addresses and the rest made-up domains; i % 20 is tested first, so i = 60
// yields spam3.example. The CRLF-separated text is loaded in one call.
KnownList PipelineBenchData::blacklist(int entries)
{
    QByteArray file;
    for (int i = 0; i < entries; ++i) {
        if (i % 20 == 0)
            file += "spam" + QByteArray::number(i / 20) + ".example";
        else if (i % 3 == 0)
            file += "sales" + QByteArray::number(number(1000000)) + '@' + madeUpDomain();
        else
            file += madeUpDomain();
        file += "\r\n";
    }
    KnownList list;
    list.load(file);
    return list;
}

} // namespace tarnwell::bench
