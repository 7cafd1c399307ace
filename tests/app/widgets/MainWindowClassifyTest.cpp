/*
 * Checks how a mail check marks each listed message according to the rule files in the data
 * folder, and how hit counts are written back to those files. The tests write those files with
 * writeGridFile and writeFile before start(), or, in one test, during the check. They then compare
 * the marks seen as each header arrives with the final marks, the status panel text and the
 * prompts. savedTables reads the files back with the program's own reader, so saved hit counts and
 * rules are checked as the program sees them. The tests also cover a refusing name server, a
 * corrupt rule file and a file edited during a check.
 */
#include "MainWindowFixture.h"

#include "support/dns/ScriptedDnsServer.h"
#include "support/pop3/TestMessages.h"

#include "base/Mark.h"
#include "classify/rules/RuleColumns.h"
#include "classify/pipeline/DomainCheck.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "mail/MessageListModel.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Cells = QList<QByteArrayList>;

// Adds helpers that write rule files into the session's data folder and read them back.
class MainWindowClassifyTest : public MainWindowFixture
{
protected:
    // A rule file as the table control writes it: "columns,rows", one "cw" line per
    // column, then "column,row,text" for every non-empty cell, CR LF line ends.
    void writeGridFile(const QString &name, int columns, const Cells &rows)
    {
        // Example: six columns and two rows give "6,2" CRLF, then "cw 0,64" through "cw 5,64",
        // then one "column,row,text" line for each non-empty cell.
        QByteArray text = QByteArray::number(columns) + ',' + QByteArray::number(rows.size()) + "\r\n";
        for (int c = 0; c < columns; ++c)
            text += "cw " + QByteArray::number(c) + ",64\r\n";
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows.at(r).size(); ++c)
                if (!rows.at(r).at(c).isEmpty())
                    text += QByteArray::number(c) + ',' + QByteArray::number(r) + ',' + rows.at(r).at(c) + "\r\n";
        // Shares writeFile, so an open failure fails the test there.
        writeFile(name, text);
    }

    void writeFile(const QString &name, const QByteArray &text)
    {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray readFile(const QString &name)
    {
        QFile file(folder.file(name));
        // A missing or unreadable file reads as empty, so comparisons against it simply fail
        // rather than throw.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The rule tables as their files now hold them; rejected files leave theirs empty.
    RuleTables savedTables()
    {
        // Fresh tables and options, so nothing of the running session leaks into what is read.
        RuleTables saved;
        SpamOptions options;
        // The reader's own prompter keeps any rejections out of the fixture's prompter, whose
        // texts the tests assert on.
        RecordingPrompter reader;
        readSettings(saved, options, folder, reader);
        return saved;
    }
};

TEST_F(MainWindowClassifyTest, ACheckMarksEveryRowByTheRuleFilesAndSavesTheirHitCounts)
{
    // Six messages, from sender1 through sender6, with subjects "Message 1" through "Message 6".
    mailbox(1, testMessages(6));
    // The heading row of the six-column rule files. Its empty first cell is not written.
    const QByteArrayList ruleHeadings{"", "What", "Matches", "Case", "Del?", "Hits"};
    // The except.lst rule row has seven cells: its Hits column starts at "0" and its ImageNumber
    // column holds "9".
    writeGridFile(QStringLiteral("except.lst"), 7,
                  {{"What", "Condition", "Matches", "Case?", "Hits"},
                   {"E-mail address", "Equals", "sender1@example.net", "No", "0", "", "9"}});
    // subj.lst: case-insensitive "message 2" with Del? Yes, starting from 5 hits.
    writeGridFile(QStringLiteral("subj.lst"), 6, {ruleHeadings, {"", "Contains", "message 2", "No", "Yes", "5"}});
    writeGridFile(QStringLiteral("from.lst"), 6,
                  {{"", "What", "Condition", "Matches", "Del?", "Hits"},
                   {"", "E-mail address", "Starts with", "sender3@", "No", "0"}});
    // header.lst matches the Message-ID of message 5.
    writeGridFile(QStringLiteral("header.lst"), 6,
                  {ruleHeadings, {"", "Contains", "Message-ID: <5@", "No", "No", "0"}});
    // known.lst holds one address, sender4's.
    writeFile(QStringLiteral("known.lst"), "sender4@example.net\r\n");
    start();
    turnSpellingOff();
    QList<int> marksOnArrival;
    // Records each row's mark at the moment its header arrives, before any later pass.
    QObject::connect(&context().mail().client(), &Pop3Client::headerListed, &window(),
                     [&](int index) { marksOnArrival.append(context().mail().list().mark(index)); });

    QTest::mouseClick(buttons().btList(), Qt::LeftButton);

    EXPECT_THAT(prompter.texts(), IsEmpty());
    // Per row, as this test expects: sender1 gets the image from except.lst, "Message 2" the
    // delete mark from subj.lst, sender3 a question mark from from.lst, sender4 the blacklist mark
    // from known.lst, message 5 a question mark from header.lst, and message 6 no mark.
    const QList<int> expected{kFirstFriendImage + 6, kDeleteMark,   kQuestionMark,
                              kBlacklistMark,        kQuestionMark, kNoMark};
    EXPECT_EQ(marksOnArrival, expected) << "each row is judged as it arrives";
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(window().statusPanel2()->text(), QStringLiteral("Message Total: 6 Number Marked: 2"));

    // Judged on arrival and again in the second pass: two hits per matching rule,
    // except that the second pass finds row 2 already carrying the delete mark and
    // finishes it before the subject rules.
    const RuleTables saved = savedTables();
    // Worked counts: except, from and header go from 0 to 2, with one hit in each pass. Subject
    // goes from 5 to 6 only, because of the early finish described above.
    EXPECT_EQ(saved.gridExcept.cell(1, WhiteListColumn::Hits), "2");
    // The image number column is kept as written.
    EXPECT_EQ(saved.gridExcept.cell(1, WhiteListColumn::ImageNumber), "9");
    EXPECT_EQ(saved.gridSubject.cell(1, SubjectColumn::Hits), "6");
    EXPECT_EQ(saved.gridFrom.cell(1, SenderColumn::Hits), "2");
    EXPECT_EQ(saved.gridHeader.cell(1, HeaderColumn::Hits), "2");
    EXPECT_EQ(saved.gridSubject.cell(1, SubjectColumn::Matches), "message 2") << "the rules themselves kept";
}

TEST_F(MainWindowClassifyTest, ANameServerThatRefusesIsNoticedOncePerCheckAndMarksNothing)
{
    // A local DNS server that answers every question with Refused.
    ScriptedDnsServer refusing(ScriptedDnsServer::Reply::Refused);
    mailbox(1, testMessages(4));
    // The Known section turns the domain check on and points it at that name server.
    writeFile(QStringLiteral("tarnwell.ini"),
              "[Known]\r\nValid=1\r\nQuestion=1\r\nNameServer=" + refusing.address().toLatin1() + "\r\n");
    start();
    turnSpellingOff();
    QStringList statuses;
    // Collects every status text the window shows, so the skipped notice can be counted.
    QObject::connect(&window(), &TfrmMain::statusShown, &window(), [&](const QString &text) { statuses.append(text); });
    const QString skipped = QString::fromLatin1(UnknownDomainCheck::kSkipped);

    QTest::mouseClick(buttons().btList(), Qt::LeftButton);
    // Four messages but only one skipped notice: the refusal is reported once per check.
    EXPECT_EQ(statuses.count(skipped), 1) << statuses.join(QStringLiteral(" | ")).toStdString();
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kNoMark, kNoMark, kNoMark));
    // The name server was really asked, so the notice reflects a refusal and not a lookup that
    // never ran.
    EXPECT_GT(refusing.questions(), 0);

    // Auto mark is a judgement of its own.
    QTest::mouseClick(buttons().btRemark(), Qt::LeftButton);
    EXPECT_EQ(statuses.count(skipped), 2);
}

TEST_F(MainWindowClassifyTest, ACorruptRuleFileIsReportedTheOthersJudgeAndOnlyItIsNeverWritten)
{
    mailbox(1, testMessages(2));
    // A file holding only a line end is rejected as corrupt when the rules are loaded at start().
    writeFile(QStringLiteral("subj.lst"), "\r\n");
    // from.lst: sender1@ with Del? Yes, starting from 3 hits. The empty first row writes no cells.
    writeGridFile(QStringLiteral("from.lst"), 6, {{}, {"", "E-mail address", "Starts with", "sender1@", "Yes", "3"}});
    writeGridFile(QStringLiteral("except.lst"), 7,
                  {{}, {"E-mail address", "Equals", "sender2@example.net", "No", "0"}});
    start();
    turnSpellingOff();

    const QString rejection =
        QStringLiteral("File contains no data or corrupt file ") + folder.file(QStringLiteral("subj.lst"));
    // The rejection is prompted once during start(), before any check.
    EXPECT_THAT(prompter.texts(), ElementsAre(rejection));
    EXPECT_TRUE(window().statusPanel2()->text().startsWith(
        QStringLiteral("Deleting is refused while the rules are incomplete: ") + rejection))
        << window().statusPanel2()->text().toStdString();
    EXPECT_FALSE(context().rules().files().deletionRefusal().isEmpty());
    // Clears the load-time prompt, so the check below must add none.
    prompter.clear();
    QTest::mouseClick(buttons().btList(), Qt::LeftButton);

    EXPECT_THAT(prompter.texts(), IsEmpty());
    // Row 0 gets the delete mark from from.lst and row 1 the image from except.lst, even though
    // subj.lst was rejected.
    EXPECT_THAT(marks(), ElementsAre(kDeleteMark, kFirstFriendImage)) << "the files after the corrupt one judge";
    // The rejected file keeps its bytes exactly: saving hit counts skips it.
    EXPECT_EQ(readFile(QStringLiteral("subj.lst")), "\r\n");
    const RuleTables saved = savedTables();
    // From 3, the check's hits raise the count above 3.
    EXPECT_GT(saved.gridFrom.cell(1, SenderColumn::Hits).toInt(), 3) << "the good files keep their hit counts";
    EXPECT_EQ(saved.gridExcept.cell(1, WhiteListColumn::Matches), "sender2@example.net");
}

TEST_F(MainWindowClassifyTest, ARuleFileEditedDuringACheckIsReloadedAndNotOverwritten)
{
    mailbox(1, testMessages(3));
    const QByteArrayList headings{"", "What", "Matches", "Case", "Del?", "Hits"};
    // The rule on disk at start(): "message 2" with delete, starting from 0 hits.
    writeGridFile(QStringLiteral("subj.lst"), 6, {headings, {"", "Contains", "message 2", "No", "Yes", "0"}});
    start();
    turnSpellingOff();
    QByteArray edited;
    QObject::connect(&context().mail().client(), &Pop3Client::headerListed, &window(), [&](int index) {
        if (index != 0)
            return;
        // Rewrites subj.lst to "message 3" with 7 hits while the check is running. `edited` keeps
        // the exact bytes to compare later.
        writeGridFile(QStringLiteral("subj.lst"), 6, {headings, {"", "Contains", "message 3", "No", "Yes", "7"}});
        edited = readFile(QStringLiteral("subj.lst"));
    });

    QTest::mouseClick(buttons().btList(), Qt::LeftButton);

    ASSERT_FALSE(edited.isEmpty());
    // The check's save must leave the edited file byte for byte as it was.
    EXPECT_EQ(readFile(QStringLiteral("subj.lst")), edited) << "the check's save overwrote the edit";
    // The running rules were reloaded from the edited file.
    EXPECT_EQ(context().rules().ruleTables().gridSubject.cell(1, SubjectColumn::Matches), "message 3");
    // One row is marked by the old rule ("Message 2"). The status adds that the hit counts for the
    // edited file were not saved.
    EXPECT_EQ(window().statusPanel2()->text(),
              QStringLiteral("Message Total: 3 Number Marked: 1 - subj.lst was changed outside Tarnwell and has been "
                             "reloaded; this check's hit counts for it were not saved."));

    // The next check judges by the edited rule and counts its hits in the edited file.
    QObject::disconnect(&context().mail().client(), &Pop3Client::headerListed, &window(), nullptr);
    // With the handler gone, this check runs on the reloaded rule: "Message 3", row 2, gets the
    // delete mark.
    QTest::mouseClick(buttons().btList(), Qt::LeftButton);
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kNoMark, kDeleteMark));
    EXPECT_EQ(window().statusPanel2()->text(), QStringLiteral("Message Total: 3 Number Marked: 1"));
    const RuleTables saved = savedTables();
    EXPECT_EQ(saved.gridSubject.cell(1, SubjectColumn::Matches), "message 3");
    // The edited file's 7 hits grow with this check's matches.
    EXPECT_GT(saved.gridSubject.cell(1, SubjectColumn::Hits).toInt(), 7);
}

} // namespace

} // namespace tarnwell::test
