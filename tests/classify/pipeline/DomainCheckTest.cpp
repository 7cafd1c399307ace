/*
 * Tests the unknown-domain check inside the classifier. The tests cover which domain is looked up,
 * how answers are cached and counted, what happens when the name server gives no usable answer,
 * and whether lookups started as rows arrive match those made one row at a time. DomainCheckTest
 * builds an UnknownDomainCheck over the fixture's options, an MxResolver and DomainCaches,
 * installs it as the middle optional check and collects its notices. DnsmasqDomainTest points the
 * resolver at a dnsmasq started once per suite; the other tests use a ScriptedDnsServer whose
 * reply for each name the test sets.
 */
#include "PipelineFixture.h"

#include "classify/pipeline/DomainCheck.h"
#include "classify/pipeline/ExplainMessage.h"
#include "classify/pipeline/NonEnglishCheck.h"
#include "classify/pipeline/SpellingCheck.h"
#include "platform/dns/FixedServerMxSource.h"
#include "platform/dns/MxResolver.h"
#include "platform/spell/SpellChecker.h"

#include "support/dns/DnsmasqServer.h"
#include "support/dns/ScriptedDnsServer.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <random>

using namespace tarnwell;
using test::mail;
using Reply = test::ScriptedDnsServer::Reply;

namespace {

// Short, so that the tests of a silent server do not idle long.
constexpr int kTimeOutMs = 400;

// The Reply-To names replyTo in angle brackets beside the given From.
MessageInput withReplyTo(const QByteArray &from, const QByteArray &replyTo)
{
    return mail(from, "Sender", "hello", {"Reply-To: <" + replyTo + ">"});
}

// The address must parse as a name server address, because the parse result is dereferenced.
std::unique_ptr<MxAnswerSource> askServer(const QString &address)
{
    return std::make_unique<FixedServerMxSource>(*NameServerAddress::parse(address), kTimeOutMs);
}

// The classifier with only the unknown-domain check, over a resolver.
class DomainCheckTest : public test::PipelineTest
{
protected:
    void SetUp() override
    {
        options.validDomains = true;
        // Only the middle slot is filled, so the non-English and spelling checks are off; the slot
        // order appears in OverlappedLookupsGiveWhatSerialOnesGive.
        classifier.setOptionalChecks({nullptr, &check, nullptr});
        check.setNotice([this](const QString &text) { notices.append(text); });
    }

    void ask(const QString &address) { resolver.setSource(askServer(address)); }

    QByteArray reasonOf(int index) { return explainMessage(classifier, index).value(3); }

    // Starts without a source; each test sets one through ask() or setSource().
    MxResolver resolver{nullptr};
    DomainCaches caches;
    // The tests read the fixture's options and caches afterwards to see what this check did.
    UnknownDomainCheck check{options, resolver, caches};
    QStringList notices;
};

// Against dnsmasq: MX records for the known domains, "no such name" for every other
// name under .test.
class DnsmasqDomainTest : public DomainCheckTest
{
protected:
    static void SetUpTestSuite()
    {
        // Only these four domains have MX records; every other name under .test gets "no such
        // name".
        server = new test::DnsmasqServer({"known.test", "shop.test", "co.test", "other.test"});
        started = server->start();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started) << server->errorText().toStdString();
        DomainCheckTest::SetUp();
        ask(server->address());
    }

    static inline test::DnsmasqServer *server = nullptr;
    static inline bool started = false;
};

TEST_F(DnsmasqDomainTest, TheReplyToDomainIsTestedInsteadOfTheFromDomain)
{
    // Known Reply-to: the From domain, which does not exist, is never asked about.
    EXPECT_EQ(judge(withReplyTo("a@nowhere-from.test", "r@known.test")), kNoMark);
    // No question reached the server for the From domain, so the Reply-To domain replaced it
    // rather than being tried alongside it.
    EXPECT_EQ(server->questionsFor(QStringLiteral("nowhere-from.test")), 0);
    // Unknown Reply-to beside a known From.
    EXPECT_EQ(judge(withReplyTo("a@known.test", "r@nowhere-reply.test")), kQuestionMark);
    // No Reply-to: the From domain.
    EXPECT_EQ(judge(mail("a@nowhere-from.test", "A", "hello")), kQuestionMark);
    // unknownDeletes turns the unknown-domain outcome from the question mark into the delete mark.
    options.unknownDeletes = true;
    EXPECT_EQ(judge(mail("a@nowhere-from.test", "A", "hello")), kDeleteMark);
    // An empty sender leaves no domain to check and gives no mark.
    EXPECT_EQ(judge(mail("", "A", "no sender")), kNoMark);

    // Each domain is cached once, in the order it was first looked up. unknownCount holds the
    // number of unknown domains as text, here 2.
    EXPECT_EQ(caches.lbOkDomains, QList<QByteArray>{"known.test"});
    EXPECT_EQ(caches.lbBadDomains, (QList<QByteArray>{"nowhere-reply.test", "nowhere-from.test"}));
    EXPECT_EQ(options.unknownCount, QStringLiteral("2"));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(DnsmasqDomainTest, HostsAndCountryDomainsAreLookedUpAsSenderDomainReducesThem)
{
    // mail.shop.test itself does not exist; shop.test does.
    EXPECT_EQ(judge(mail("a@mail.shop.test", "A", "hello")), kNoMark);
    // acme.co.test does not exist either; it is asked for as co.test.
    EXPECT_EQ(judge(mail("a@acme.co.test", "A", "hello")), kNoMark);
    // Each reduced domain was asked for once, and the full host names never were.
    EXPECT_EQ(server->questionsFor(QStringLiteral("shop.test")), 1);
    EXPECT_EQ(server->questionsFor(QStringLiteral("co.test")), 1);
    EXPECT_EQ(server->questionsFor(QStringLiteral("acme.co.test")), 0);
    EXPECT_EQ(server->questionsFor(QStringLiteral("mail.shop.test")), 0);
}

TEST_F(DnsmasqDomainTest, OneUnknownDomainInTenMessagesIsOneLookupAndOneCount)
{
    for (int i = 0; i < 10; ++i)
        messages.add(mail(i % 2 ? "a@Ten-Times.TEST" : "b@ten-times.test", "A", "hello"));
    // Two full passes over ten rows naming one domain in mixed capitals: one question to the
    // server, one lookup, one count and one cache entry.
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(messages.mark(i), kQuestionMark) << i;
    EXPECT_EQ(server->questionsFor(QStringLiteral("ten-times.test")), 1);
    EXPECT_EQ(resolver.lookupsStarted(), 1);
    EXPECT_EQ(options.unknownCount, QStringLiteral("1"));
    EXPECT_EQ(caches.lbBadDomains, QList<QByteArray>{"ten-times.test"});

    // Capitals share the entry of the known domain too.
    EXPECT_EQ(judge(mail("a@OTHER.test", "A", "hello")), kNoMark);
    EXPECT_EQ(judge(mail("a@other.TEST", "A", "hello")), kNoMark);
    // Both spellings shared one question and one lowercase cache entry.
    EXPECT_EQ(server->questionsFor(QStringLiteral("other.test")), 1);
    EXPECT_EQ(caches.lbOkDomains, QList<QByteArray>{"other.test"});
}

TEST_F(DnsmasqDomainTest, TheReasonNamesTheTestedDomain)
{
    const int index = messages.add(withReplyTo("a@known.test", "r@Gone.test"));
    EXPECT_EQ(reasonOf(index), "Question :  Reply to or From (Gone.test)  is an \"Unknown domain\" ");
    // Only the leading word follows the delete choice. The domain is printed as written in
    // Reply-To, capitals kept.
    options.unknownDeletes = true;
    EXPECT_EQ(reasonOf(index), "Delete   :  Reply to or From (Gone.test)  is an \"Unknown domain\" ");
    EXPECT_EQ(options.unknownCount, QStringLiteral("1")) << "an explanation looks up, and counts, once";
}

TEST_F(DomainCheckTest, ADomainThatExistsWithoutMxRecordsIsKnown)
{
    // Every name is answered as not existing except no-mx.test, which exists without MX records
    // and counts as known.
    test::ScriptedDnsServer server(Reply::NoSuchName);
    server.setReply("no-mx.test", Reply::NoRecords);
    ask(server.address());
    EXPECT_EQ(judge(mail("a@no-mx.test", "A", "hello")), kNoMark);
    EXPECT_EQ(judge(mail("a@gone.test", "A", "hello")), kQuestionMark);
    EXPECT_EQ(caches.lbOkDomains, QList<QByteArray>{"no-mx.test"});
    EXPECT_EQ(caches.lbBadDomains, QList<QByteArray>{"gone.test"});
}

TEST_F(DomainCheckTest, TheSkippedNoticeIsSaidOncePerCheckRunAndOncePerOtherCall)
{
    // Every question is refused, so the check cannot judge and reports the skipped notice.
    test::ScriptedDnsServer server(Reply::Refused);
    ask(server.address());
    // A check run: the rows judged as they arrive, then all of them once more.
    for (int i = 0; i < 4; ++i) {
        messages.add(mail(QByteArray("a@d") + QByteArray::number(i) + ".test", "A", "hello"));
        classifier.judgeArrivedRow(i);
    }
    // Rows judged as they arrive, followed by the full pass, form one check run, so the notice
    // appears once.
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    EXPECT_EQ(notices, QStringList{QString::fromLatin1(UnknownDomainCheck::kSkipped)});

    // Auto mark and an explanation are calls of their own, and so is the next run.
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    // The second full pass and this explanation add one notice each, three in all.
    explainMessage(classifier, 1);
    EXPECT_EQ(notices.size(), 3);
    // Arriving rows start a new run, and its full pass adds the fourth notice.
    classifier.judgeArrivedRow(0);
    classifier.judgeArrivedRow(1);
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    EXPECT_EQ(notices.size(), 4);
}

TEST_F(DomainCheckTest, ANameServerWithoutAnAnswerMarksNothingAndCachesNothing)
{
    // Each failing reply kind is tried in turn on a fresh server with cleared rows and notices.
    for (const Reply reply : {Reply::Silent, Reply::Refused, Reply::ServerFailure}) {
        test::ScriptedDnsServer server(reply);
        ask(server.address());
        notices.clear();
        messages.clear();
        for (const char *from : {"a@one.test", "b@two.test", "c@one.test"})
            messages.add(mail(from, "A", "hello"));
        // Delete is chosen, yet no row is marked, because no lookup got an answer.
        options.unknownDeletes = true;
        classifier.MarkForDeletion(MessageJudge::kAllRows);
        for (int i = 0; i < messages.messageCount(); ++i)
            EXPECT_EQ(messages.mark(i), kNoMark) << int(reply);
        EXPECT_TRUE(caches.lbOkDomains.isEmpty());
        EXPECT_TRUE(caches.lbBadDomains.isEmpty());
        EXPECT_EQ(options.unknownCount, QStringLiteral("0"));
        EXPECT_EQ(notices, QStringList{QString::fromLatin1(UnknownDomainCheck::kSkipped)}) << int(reply);

        // Not cached: the next judgement asks again, and once the server answers, the
        // domain is judged.
        const int asked = server.questionsFor("one.test");
        // Unknown names now get "no such name". Judging row 0 alone asks again, since the failed
        // lookups were not cached.
        server.setOtherwise(Reply::NoSuchName);
        classifier.MarkForDeletion(0);
        EXPECT_GT(server.questionsFor("one.test"), asked);
        EXPECT_EQ(messages.mark(0), kDeleteMark);
        EXPECT_EQ(caches.lbBadDomains, QList<QByteArray>{"one.test"});
        // The caches and counter are reset so that the next reply kind starts as the first did.
        caches = DomainCaches();
        options.unknownCount = QStringLiteral("0");
    }
}

TEST_F(DomainCheckTest, AnUnusableNameServerSettingJudgesNothing)
{
    // Without a source nothing is marked. The direct query returns no answer and writes a reason
    // into why.
    resolver.setSource(nullptr);
    EXPECT_EQ(judge(mail("a@one.test", "A", "hello")), kNoMark);
    QString why;
    EXPECT_EQ(check.qUnknownDomain("one.test", true, &why), std::nullopt);
    EXPECT_FALSE(why.isEmpty());
}

// Words with "zz" in them are misspelled.
class ZzSpeller final : public SpellChecker
{
public:
    bool isAcceptable(QByteArrayView word) override { return !word.contains("zz"); }
};

// The check run's way, lookups overlapped as rows arrive, against judging each row
// in turn and waiting for its lookup: the same marks, caches and counters, with the
// non-English and spelling checks around the domain check.
TEST_F(DomainCheckTest, OverlappedLookupsGiveWhatSerialOnesGive)
{
    test::ScriptedDnsServer server(Reply::NoSuchName);
    // Each reply is delayed, so every lookup is still open when the last row arrives in the
    // overlapped pass.
    server.setDelayMs(5);
    NonAsciiCheck nonAscii(options);
    ZzSpeller speller;
    SubjectSpellingCheck spelling(options, speller);
    classifier.setOptionalChecks({&nonAscii, &check, &spelling});
    options.spellCountDeletes = false;
    options.spellLastOn = false;

    // A fixed seed gives the same rows on every run.
    std::mt19937 random(15);
    const QList<QByteArray> subjects{"hello", "hello zz world", "caf\xc3\xa9 now", "Offer 55", "cheap zz\xc8"};
    QList<MessageInput> rows;
    for (int i = 0; i < 300; ++i) {
        const int n = int(random() % 120);
        // n picks one of 120 domains. Those with n not a multiple of 3 are named k… and get MX
        // records; the rest are named u… and stay unknown.
        const QByteArray domain = (n % 3 ? "k" : "u") + QByteArray::number(n) + ".test";
        if (n % 3)
            server.setReply(domain, Reply::WithMx);
        // Every fifth row writes the domain in capitals. Every fourth row, below, names it only in
        // Reply-To behind a fixed From.
        const QByteArray from = (i % 2 ? "a@" : "B@") + (i % 5 ? domain : domain.toUpper());
        const QByteArray subject = subjects.at(int(random() % subjects.size()));
        rows.append(i % 4 ? mail(from, "A", subject) : mail("x@k1.test", "A", subject, {"Reply-To: <r@" + domain + ">"}));
    }
    // Shuffling mixes known, unknown and repeated domains throughout the list.
    std::shuffle(rows.begin(), rows.end(), random);
    ask(server.address());

    struct Result
    {
        QList<Mark> marks;
        QList<QByteArray> ok, bad;
        QString count, asciiCount;
    };
    // Takes a snapshot of the marks, both caches and both counters, for comparing the two passes.
    const auto result = [&] {
        Result r;
        for (int i = 0; i < messages.messageCount(); ++i)
            r.marks.append(messages.mark(i));
        r.ok = caches.lbOkDomains;
        r.bad = caches.lbBadDomains;
        r.count = options.unknownCount;
        r.asciiCount = options.asciiCount;
        return r;
    };

    // Serial pass: each row is judged as it is added, waiting for its own lookup, then all rows
    // are judged once more.
    for (const MessageInput &row : rows)
        classifier.MarkForDeletion(messages.add(row));
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    const Result serial = result();
    const int serialLookups = resolver.lookupsStarted();

    // Rows, caches, counters and the source are reset, so the overlapped pass starts from the same
    // state.
    messages.clear();
    caches = DomainCaches();
    options.unknownCount = QStringLiteral("0");
    options.asciiCount = QStringLiteral("0");
    ask(server.address());
    for (const MessageInput &row : rows)
        classifier.judgeArrivedRow(messages.add(row));
    EXPECT_EQ(resolver.inFlight(), serialLookups) << "every distinct domain asked for at once";
    // Answers come while the list is still open; rows are judged as theirs come.
    while (resolver.inFlight() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Handles events still queued after the last answer, before the final full pass.
    QCoreApplication::processEvents();
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    const Result overlapped = result();

    EXPECT_EQ(overlapped.marks, serial.marks);
    EXPECT_EQ(overlapped.ok, serial.ok);
    EXPECT_EQ(overlapped.bad, serial.bad);
    EXPECT_EQ(overlapped.count, serial.count);
    EXPECT_EQ(overlapped.asciiCount, serial.asciiCount);
    // These guard against a trivial comparison: some rows are deleted, and more than ten domains
    // fall on each side.
    EXPECT_GT(std::count(serial.marks.begin(), serial.marks.end(), kDeleteMark), 0);
    EXPECT_GT(serial.bad.size(), 10);
    EXPECT_GT(serial.ok.size(), 10);
    // The unknown counter equals the number of distinct bad domains, so each one was counted once.
    EXPECT_EQ(serial.count, QString::number(serial.bad.size()));
}

} // namespace
