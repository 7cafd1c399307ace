/*
 * Drives the three viewers on the list's menu (selected headers, message body, reasons for a mark)
 * through the main window and checks what the shared TfrmViewHeader dialog is given. The view
 * tests first list a mailbox from the loopback dovecot through listMailbox, then select rows and
 * fire an action with triggerViewing, whose result is a list of Viewed entries holding a title and
 * a text. The fixture's prompter keeps the message-box texts, so each test also checks which
 * prompts appeared, and saved() gives the file a row's body is written to. MainWindowWhyTest
 * instead sets up one subject rule and appends rows directly, without a server.
 */
#include "ListMenuFixture.h"

#include "support/FileMode.h"
#include "support/pop3/TestMessages.h"

#include "app/widgets/ListMenuCommands.h"
#include "classify/rules/RuleColumns.h"
#include "mail/MessageFiles.h"
#include "mail/ServerOperation.h"
#include "mail/ViewerTexts.h"
#include "mail/marks/MarkCommands.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Thirty-eight asterisks; in the header view each selected row's summary line sits between two of
// these.
const QString kStars(38, QLatin1Char('*'));

// One dialog switches mode three times: setContents picks the title that belongs to the mode and
// joins the lines with newlines in the read-only memo.
TEST(TfrmViewHeaderTest, EachModeHasItsTitleAndOkCloses)
{
    TfrmViewHeader viewer;
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("View Selected Headers"));
    EXPECT_EQ(viewer.size(), QSize(612, 413));
    const QList<std::pair<TfrmViewHeader::Mode, QString>> modes = {
        {TfrmViewHeader::Mode::Headers, QStringLiteral("Contents of selected e-mail headers")},
        {TfrmViewHeader::Mode::Reasons, QStringLiteral("Reasons that e-mail is marked or not marked")},
        {TfrmViewHeader::Mode::Body, QStringLiteral("Contents of e-mail")},
    };
    for (const auto &[mode, title] : modes) {
        viewer.setContents(mode, QStringList{QStringLiteral("one"), QStringLiteral("two")});
        EXPECT_EQ(viewer.titleLabel()->text(), title);
        EXPECT_EQ(viewer.memo()->toPlainText(), QStringLiteral("one\ntwo"));
    }
    EXPECT_TRUE(viewer.memo()->isReadOnly());
    EXPECT_TRUE(viewer.okButton()->isDefault());
    // OK is the default button and accepts the dialog, so it hides and reports Accepted.
    viewer.show();
    viewer.okButton()->click();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(viewer.result(), QDialog::Accepted);
}

// Rows listed from the loopback dovecot, so that each has its header lines.
class MainWindowViewTest : public ListMenuFixture
{
protected:
    // Mailbox 1 becomes the account, the window starts and the list is filled. The count check
    // makes sure there is one row per message before any selection. Clearing the prompter drops
    // prompts raised while listing, so tests see only the viewer's own.
    void listMailbox(const QList<QByteArray> &messages)
    {
        account = mailbox(1, messages);
        start();
        turnSpellingOff();
        window().btListClick();
        ASSERT_EQ(list().count(), messages.size());
        prompter.clear();
    }

    // The file in the test folder that a row's body is written to, named by MessageFiles::fileName
    // of the row number.
    QString saved(int row) { return folder.file(MessageFiles::fileName(row)); }

    Pop3Account account;
};

TEST_F(MainWindowViewTest, ThreeSelectedRowsGiveThreeAsteriskBlocksWithTheirHeaderLines)
{
    listMailbox(testMessages(4));
    // The selection is given as 3, 0, 2, but the expected text below walks rows 0, 2, 3, so the
    // blocks follow list order, not the order of selection.
    select({3, 0, 2});

    const QList<Viewed> viewed = triggerViewing(actions().viewHeaders());

    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed[0].title, QStringLiteral("Contents of selected e-mail headers"));
    QStringList expected;
    for (int row : {0, 2, 3}) {
        expected << kStars
                 << QStringLiteral("Subject : Message %1 Sender : sender%1@example.net").arg(row + 1) << kStars;
        for (const QByteArray &line : testHeaderLines(row + 1))
            expected << QString::fromLatin1(line);
    }
    EXPECT_EQ(viewed[0].text, expected.join(QLatin1Char('\n')));
    // Several selected rows raise no prompt for the header view, unlike the body view below.
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(MainWindowViewTest, TheBodyOfTheFirstRowIsSavedAsMessageZeroForTheUserAlone)
{
    // A quoted-printable UTF-8 body: the expected text shows that the viewer decodes both the
    // transfer encoding and the charset before showing it.
    listMailbox({"From: Anna <anna@example.org>\r\nSubject: Lunch\r\nMIME-Version: 1.0\r\n"
                 "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                 "Gr=C3=BC=C3=9Fe, see you at noon.\r\n",
                 testMessage(2)});
    select({0});
    QStringList statuses;
    // Status texts are collected to see that row 0 is reported as message 1 while it is retrieved.
    QObject::connect(&context().mail().serverOperation(), &ServerOperation::statusChanged, &window(),
                     [&statuses](const QString &text) { statuses << text; });

    const QList<Viewed> viewed = triggerViewing(actions().viewBody());

    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed[0].title, QStringLiteral("Contents of e-mail"));
    EXPECT_EQ(viewed[0].text.trimmed(), QStringLiteral("Grüße, see you at noon."));
    EXPECT_THAT(prompter.texts(), IsEmpty());
    ASSERT_TRUE(QFile::exists(saved(0)));
    // Mode 0600 gives read and write to the owner and nothing to anyone else.
    EXPECT_EQ(fileMode(saved(0)), 0600);
    EXPECT_EQ(dovecot().messages(account).size(), 2) << "viewing leaves the message on the server";
    EXPECT_TRUE(statuses.contains(QStringLiteral("Retrieving 1"))) << statuses.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(statuses.contains(QStringLiteral("Message 1 retrieved")));

    // The next start clears files 0 to 100 and keeps higher numbers.
    home.write(MessageFiles::fileName(101), "kept");
    // Dropping the session and starting again runs the startup cleanup that the comment above
    // describes.
    session.reset();
    start();
    EXPECT_FALSE(QFile::exists(saved(0)));
    EXPECT_TRUE(QFile::exists(saved(101)));
}

TEST_F(MainWindowViewTest, TwoSelectedRowsSayOnlyOneIsShownAndShowTheFirst)
{
    listMailbox(testMessages(3));
    select({2, 1});

    const QList<Viewed> viewed = triggerViewing(actions().viewBody());

    // Only the first selected row in list order, row 1, is fetched and saved, although row 2 was
    // selected first.
    EXPECT_THAT(prompter.texts(), ElementsAre(ViewerTexts::kMoreThanOne));
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_TRUE(QFile::exists(saved(1)));
    EXPECT_FALSE(QFile::exists(saved(2)));
}

// A message of `size` bytes on the wire.
QByteArray messageOfSize(qsizetype size)
{
    const QByteArray head = "From: big@example.org\r\nSubject: Big\r\n\r\n";
    QByteArray message = head;
    // Each filler line is 58 x's plus CRLF, 60 bytes, and one is added only while a whole line
    // still fits.
    while (message.size() + 60 <= size)
        message += QByteArray(58, 'x') + "\r\n";
    // The remainder is 0 to 59 bytes. Two or more become one shorter y line ending in CRLF, and a
    // single byte goes in as an x at the start of the body. For 50000: the header is 39 bytes, 832
    // filler lines bring the message to 49959, and the remaining 41 become 39 y's plus CRLF.
    const qsizetype rest = size - message.size();
    if (rest >= 2)
        message += QByteArray(rest - 2, 'y') + "\r\n";
    else if (rest == 1)
        message.insert(head.size(), 'x');
    return message;
}

TEST_F(MainWindowViewTest, FiftyThousandBytesComeWithoutAskingOneMoreAsksFirst)
{
    listMailbox({messageOfSize(50000), messageOfSize(50001)});
    // The size column must equal the byte count exactly, or the checks on either side of 50000
    // below would not test the boundary.
    ASSERT_EQ(list().row(0).size, 50000);
    ASSERT_EQ(list().row(1).size, 50001);

    select({0});
    EXPECT_EQ(triggerViewing(actions().viewBody()).size(), 1);
    EXPECT_THAT(prompter.texts(), IsEmpty());

    select({1});
    // Declining the question must stop the download, so no viewer opens and no file is written.
    prompter.setNextConfirmation(false);
    EXPECT_THAT(triggerViewing(actions().viewBody()), IsEmpty());
    EXPECT_THAT(prompter.texts(), ElementsAre(ViewerTexts::largeMessageQuestion(50001)));
    EXPECT_EQ(ViewerTexts::largeMessageQuestion(50001),
              QStringLiteral("The message you have selected to view is quite large - 50001 bytes. Are you sure you "
                             "wish to download and view it?"));
    EXPECT_FALSE(QFile::exists(saved(1))) << "No downloads nothing";

    prompter.clear();
    // Confirming the same row downloads it, and the viewer opens.
    prompter.setNextConfirmation(true);
    EXPECT_EQ(triggerViewing(actions().viewBody()).size(), 1);
    EXPECT_TRUE(QFile::exists(saved(1)));
}

// Another program deletes the first message after the listing: viewing it must say
// so and show nothing, and viewing the second must show the second, not the third.
TEST_F(MainWindowViewTest, AMessageDeletedElsewhereIsNotConfusedWithItsNeighbour)
{
    listMailbox({"Subject: first\r\n\r\nbody one\r\n", "Subject: second\r\n\r\nbody two\r\n",
                 "Subject: third\r\n\r\nbody three\r\n"});
    QStringList files;
    // A message may sit in either cur or new of the maildir, so both are searched for the file
    // holding the first message.
    for (const QString &sub : {QStringLiteral("cur"), QStringLiteral("new")}) {
        const QDir dir(account.maildir + QLatin1Char('/') + sub);
        for (const QString &name : dir.entryList(QDir::Files))
            files << dir.filePath(name);
    }
    for (const QString &file : files) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (f.readAll().contains("Subject: first")) {
            f.close();
            ASSERT_TRUE(QFile::remove(file));
        }
    }
    ASSERT_EQ(dovecot().messages(account).size(), 2);
    // Any connection left open from the listing is closed, so the views below work on a new
    // session, where only two messages remain.
    if (context().mail().client().IsConnected())
        context().mail().client().Disconnect();

    select({0});
    EXPECT_THAT(triggerViewing(actions().viewBody()), IsEmpty());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_THAT(prompter.texts().value(0).toStdString(), HasSubstr("no longer on the server"));
    EXPECT_FALSE(QFile::exists(saved(0)));

    prompter.clear();
    select({1});
    // Row 1 must still give "body two" after the server lost the message before it.
    const QList<Viewed> viewed = triggerViewing(actions().viewBody());
    ASSERT_EQ(viewed.size(), 1) << prompter.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(viewed[0].text.trimmed(), QStringLiteral("body two"));
}

TEST_F(MainWindowViewTest, NoSelectionSaysSoForEveryViewer)
{
    listMailbox(testMessages(1));
    select({});
    // Answers any viewer dialog that opens and counts it; a count of zero shows that none of the
    // three commands opened one.
    ModalAnswerer<TfrmViewHeader> none([](TfrmViewHeader &viewer) { viewer.reject(); });
    window().listMenu().ViewHeader1Click();
    window().listMenu().ViewMessages1Click();
    window().listMenu().Why1Click();
    EXPECT_EQ(none.count(), 0);
    const QString nothing = QString::fromLatin1(MarkCommands::kNothingSelected);
    EXPECT_THAT(prompter.texts(), ElementsAre(nothing, nothing, nothing));
    EXPECT_FALSE(QFile::exists(saved(0)));
}

// "Why was this e-mail marked?" through the list's menu.
class MainWindowWhyTest : public ListMenuFixture
{
protected:
    // Row 1 of the subject table gets one rule: case-sensitive Contains "free", marking for
    // deletion, with zero hits so the tests can check that explaining a mark does not count a hit.
    void SetUp() override
    {
        start();
        turnSpellingOff();
        RuleTable &subject = context().rules().ruleTables().gridSubject;
        subject.setCell(1, SubjectColumn::What, "Contains");
        subject.setCell(1, SubjectColumn::Matches, "free");
        subject.setCell(1, SubjectColumn::Case, "Yes");
        subject.setCell(1, SubjectColumn::Delete, "Yes");
        subject.setCell(1, SubjectColumn::Hits, "0");
    }
};

TEST_F(MainWindowWhyTest, TheReasonsViewerShowsTheEngineLinesAndTheMarkStays)
{
    // Row 0 carries a question mark though the rule would delete it, and row 1 a delete mark that
    // no rule gives; the viewer explains both and changes neither.
    appendRow("free gift", "deals@promo.example", {}, kQuestionMark);
    appendRow("lunch", "anna@example.org", {}, kDeleteMark);
    select({0});

    QList<Viewed> viewed = triggerViewing(actions().whyMarked());

    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed[0].title, QStringLiteral("Reasons that e-mail is marked or not marked"));
    EXPECT_EQ(viewed[0].text, QStringLiteral("Message from deals@promo.example\nSubject of   free gift\n\n"
                                             "Delete   :  Subject Contains \"free\"  (Case Sensitive)"));
    EXPECT_THAT(listMarks(), ElementsAre(kQuestionMark, kDeleteMark));
    // Asking why runs the rule without adding to its hit count.
    EXPECT_EQ(context().rules().ruleTables().gridSubject.cell(1, SubjectColumn::Hits), "0");

    select({1});
    viewed = triggerViewing(actions().whyMarked());
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed[0].text, QStringLiteral("Message from anna@example.org\nSubject of   lunch\n\n"
                                             "Message was neither on the White List nor on the list of matching "
                                             "criteria\n** You marked this message **"));
    EXPECT_THAT(listMarks(), ElementsAre(kQuestionMark, kDeleteMark));
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(MainWindowWhyTest, TwoSelectedRowsExplainTheFirstInListOrder)
{
    appendRow("lunch", "anna@example.org");
    appendRow("free gift", "deals@promo.example");
    appendRow("free time", "bob@example.org");
    // Rows 2 and 1 are selected in that order; the text must start with row 1, the first in list
    // order.
    select({2, 1});

    const QList<Viewed> viewed = triggerViewing(actions().whyMarked());

    EXPECT_THAT(prompter.texts(), ElementsAre(ViewerTexts::kMoreThanOne));
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_TRUE(viewed[0].text.startsWith(QStringLiteral("Message from deals@promo.example\n")));
}

} // namespace

} // namespace tarnwell::test
