/*
 * Runs tarnwell-cli with --demo against a demo home kept in a subfolder of the test's temporary
 * home. The tests cover the check, explain, clean, bin list, domain and demo reset commands. All
 * demo calls in one test reuse that folder, so what one command leaves behind, such as a cleaned
 * mailbox, is what the next one sees. checkMarks turns a check's output into the list of marks to
 * compare with kDemoMarks, and reasons takes the rule lines that explain gives for one message.
 * One test also makes sure --demo refuses a home that already holds other settings.
 */
#include "support/CliRunner.h"
#include "support/DemoMarks.h"
#include "support/TempHome.h"

#include "base/Mark.h"
#include "demo/DemoHome.h"
#include "demo/server/Maildrop.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tarnwell;
using namespace tarnwell::test;

namespace {

// A demo home of its own, kept between the commands of one test.
class DemoCli : public HomeTest
{
protected:
    // The demo home is a "demo" subfolder, so the test's home itself stays an ordinary home for
    // the tests that need one.
    QString demoHome() const { return home.file(QStringLiteral("demo")); }

    // Every call carries --demo, so the first one in a test also sets the demo home up.
    CliResult demo(const QStringList &arguments) { return runCli(demoHome(), QStringList{"--demo"} + arguments); }

    // The marks of a check, in the listed order.
    QList<int> checkMarks()
    {
        const CliResult result = demo({"check"});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QList<int> marks;
        for (const QByteArray &line : result.out.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            // Only lines with at least three tab fields are message rows, and their second field
            // is the mark; the empty line after the last line end is skipped.
            if (fields.size() > 2)
                marks.append(fields.at(1).toInt());
        }
        return marks;
    }

    // The reason lines of one message (after its sender and subject lines).
    QList<QByteArray> reasons(int index)
    {
        const CliResult result = demo({"explain", QString::number(index)});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QList<QByteArray> lines = result.out.split('\n');
        // The output ends with a line end, so split leaves an empty last element; mid(3) then
        // drops the first three lines.
        lines.removeLast();
        return lines.mid(3);
    }
};

} // namespace

TEST_F(DemoCli, ChecksTheDemoMailboxAndExplainsOneMessageOfEveryKind)
{
    EXPECT_EQ(checkMarks(), kDemoMarks);

    // Each message index is paired with its exact reason lines, trailing spaces and spellings
    // included. Message 35 has two reasons, and message 4 matched no list at all.
    const QList<std::pair<int, QList<QByteArray>>> kinds{
        {1, {"White List :  Domain name Equals \"corvidlabs.example\" "}},
        {5, {"White List :  E-mail address Equals \"sam@okafor-family.example\" "}},
        {6, {"Question :  Subject Contains (whole word) \"free\" "}},
        {23, {"Delete   :  Domain \"promo-blast.example\" is on the KNOWN SPAMMER BLACKLIST (you may edit if this is "
              "in error)"}},
        {24, {"Delete   :  E-mail \"deals@megasaver.example\" is on the KNOWN SPAMMER BLACKLIST (you may edit if this "
              "is in error)"}},
        {25, {"Delete   :  Size larger than \"20000\" "}},
        {26, {"Delete   :  Subject Contains \"lottery\" "}},
        {28, {"Delete   :  Subject Starts with \"ADV:\" "}},
        {30, {"Delete   :  Real name Contains \"Prize Department\" "}},
        {31, {"Delete   :  Domain name Contains \"discount\" "}},
        {32, {"Delete   :  E-mail address Starts with \"noreply-offers\" "}},
        {33, {"Delete   :  Header Contains \"X-Mailer: BulkBlaster\" "}},
        {35, {"Delete   :  Subject (Специальное предложение только сегодня)  contains at least one third (%33) "
              "\"Non-English (garbled) characters\" ",
              "Delete   :  Last word in subject mispelled"}},
        {36, {"Delete   :  Reply to or From (qzxv-rewards.example)  is an \"Unknown domain\" "}},
        {37, {"Delete   :  In subject, at least 2 words are mispelled"}},
        {38, {"Delete   :  Subject ends with a single letter"}},
        {39, {"Delete   :  Last word in subject mispelled"}},
        {4, {"Message was neither on the White List nor on the list of matching criteria"}},
    };
    for (const auto &[index, expected] : kinds)
        EXPECT_EQ(reasons(index), expected) << "message " << index;

    // A check deletes nothing: the next one finds the same.
    EXPECT_EQ(checkMarks(), kDemoMarks);
}

// The whole round from the command line: check, explain, delete the marked mail, check
// again, and find what was deleted in the recycle bin.
TEST_F(DemoCli, CleaningLeavesTheOrdinaryMailAndTheRecycleBinHoldsTheRest)
{
    ASSERT_EQ(checkMarks(), kDemoMarks);
    EXPECT_FALSE(reasons(25).isEmpty()) << "the mail about to go is explained first";
    // These are the messages a clean should remove, so bin list must then show one line for each
    // of them.
    const auto marked = std::count_if(kDemoMarks.begin(), kDemoMarks.end(), isMarkedForDeletion);

    const CliResult clean = demo({"clean", "--yes"});
    ASSERT_EQ(clean.exitCode, 0) << clean.err.toStdString();

    const QList<int> after = checkMarks();
    // Only the ordinary mail remains, and none of it is marked any more.
    EXPECT_EQ(after.size(), kDemoOrdinaryCount);
    EXPECT_EQ(std::count_if(after.begin(), after.end(), isMarkedForDeletion), 0);

    const CliResult bin = demo({"bin", "list"});
    ASSERT_EQ(bin.exitCode, 0) << bin.err.toStdString();
    // One line per deleted message, and the lottery mail explained as message 26 is among them.
    EXPECT_EQ(bin.out.count('\n'), marked) << bin.out.toStdString();
    EXPECT_TRUE(bin.out.contains("lottery")) << bin.out.toStdString();
}

TEST_F(DemoCli, TheDemoHomeHasItsRulesLogAndMailbox)
{
    ASSERT_EQ(demo({"check"}).exitCode, 0);
    const DataFolder folder = DataFolder::locate(demoHome());
    EXPECT_TRUE(DemoHome::isDemoHome(folder));
    // The mailbox still holds one file per demo message, so the check removed nothing.
    EXPECT_EQ(Maildrop(DemoHome(folder).maildir()).snapshot().size(), kDemoMarks.size());
    for (const char *file : {"subj.lst", "from.lst", "header.lst", "except.lst", "known.lst", "tarnwell.ini"})
        EXPECT_TRUE(QFile::exists(folder.file(QString::fromLatin1(file)))) << file;

    // A few weeks of history, then the check just made.
    QFile log(folder.file(QStringLiteral("logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    const auto count = [&](const char *start) {
        return std::count_if(lines.begin(), lines.end(), [&](const QByteArray &l) { return l.startsWith(start); });
    };
    // The seeded history must reach these minimum counts on top of the entries written by the
    // check just run.
    EXPECT_GE(count("MAIL CHECK"), 3 * 21);
    EXPECT_GE(count("DELETE SPAM on "), 21);
    // After the final line end the last element is empty, so size() - 2 is the newest entry; the
    // server part is matched only up to the port, which varies.
    EXPECT_TRUE(lines.at(lines.size() - 2).startsWith("MAIL CHECK 40 msg(s) for \"demo\" on server pop3://127.0.0.1:"));

    const CliResult domains = demo({"domain", "qzxv-rewards.example", "corvidlabs.example"});
    // domain prints each name with "known" or "unknown", in the order the names were given.
    EXPECT_EQ(domains.out, "qzxv-rewards.example\tunknown\ncorvidlabs.example\tknown\n");
}

TEST_F(DemoCli, DemoResetPutsBackWhatWasRemoved)
{
    ASSERT_EQ(demo({"check"}).exitCode, 0);
    const Maildrop drop(DemoHome(DataFolder::locate(demoHome())).maildir());
    // Removes every message file after the first ten straight from the maildir, so the next check
    // lists only 10.
    for (const MaildropMessage &message : drop.snapshot().mid(10))
        ASSERT_TRUE(QFile::remove(message.path));
    EXPECT_EQ(checkMarks().size(), 10);

    const CliResult reset = demo({"demo", "reset"});
    EXPECT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_EQ(checkMarks(), kDemoMarks);

    // Outside a demo home there is nothing to reset.
    const CliResult elsewhere = runCli(home.path(), {"demo", "reset"});
    EXPECT_EQ(elsewhere.exitCode, 1);
    EXPECT_TRUE(elsewhere.err.contains("is not a demo home")) << elsewhere.err.toStdString();
}

TEST_F(DemoCli, NeverSetsUpTheDemoOverSomeoneElsesSettings)
{
    // The home already holds a settings file of its own. --demo must refuse with 1, leave the file
    // byte for byte as it was, and create no demo mailbox folder.
    home.write("tarnwell.ini", "[Known]\r\nValid=0\r\n");
    const CliResult result = runCli(home.path(), {"--demo", "check"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("holds settings that are not the demo's")) << result.err.toStdString();
    EXPECT_EQ(home.read("tarnwell.ini"), "[Known]\r\nValid=0\r\n");
    EXPECT_FALSE(QDir(home.file(QStringLiteral("demo-mailbox"))).exists());
}
