/*
 * Exercises the recycle bin window over a bin holding two kept messages: a single-part
 * quoted-printable one and a multipart/alternative one. A fixed clock, a recording prompter and a
 * recording shell take the place of real time, dialogs and the desktop. SetUp keeps the plain
 * message first, moves the clock on a minute, then keeps the multipart one, so the newest-first
 * list shows "news" at row 0 and "offer" at row 1. Each test calls the window's click slots
 * directly, then checks the prompter texts, the URLs handed to the shell, the files written and
 * the viewer callback's record.
 */
#include "recyclebin/KeptMessageTable.h"
#include "recyclebin/RecycleBin.h"
#include "recyclebin/widgets/RecycleBinWindow.h"

#include "support/FileMode.h"
#include "support/FixedClock.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/RecordingShell.h"
#include "support/TempHome.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using ::testing::ElementsAre;

// Time the fixed clock starts from. SetUp adds 60 seconds between the two keeps so the kept
// messages get different times.
const QDateTime kStart(QDate(2026, 3, 1), QTime(9, 30, 0), Qt::UTC);

// The body ends its first line with a quoted-printable soft line break, so a decoded view must
// join "prices " and "for you" into one line.
const QByteArray kPlain("From: Spam <spam@example.com>\r\nSubject: offer\r\nContent-Type: text/plain; charset=utf-8\r\n"
                        "Content-Transfer-Encoding: quoted-printable\r\n\r\nCaf=C3=A9 prices =\r\nfor you\r\n");
// The HTML part comes before the base64 plain part, so viewing text must pick the plain part
// rather than the first part.
const QByteArray kMultipart(
    "Subject: news\r\nContent-Type: multipart/alternative; boundary=\"b1\"\r\n\r\npreamble\r\n--b1\r\n"
    "Content-Type: text/html\r\n\r\n<p>html</p>\r\n--b1\r\nContent-Type: text/plain\r\n"
    "Content-Transfer-Encoding: base64\r\n\r\nUGxhaW4gdGV4dA==\r\n--b1--\r\n");

class RecycleBinWindowTest : public test::HomeTest
{
protected:
    void SetUp() override
    {
        keep(QStringLiteral("offer"), kPlain);
        // Gives the second message a later kept time than the first, which the newest-first order
        // checked in the first test relies on.
        clock.set(kStart.addSecs(60));
        keep(QStringLiteral("news"), kMultipart);
        // Records the subject and then the text, two entries per view, so a test can compare one
        // flat list.
        window.setViewer([this](const QString &subject, const QString &text) { viewed << subject << text; });
        window.show();
    }

    // Builds the metadata of one kept message, with its size taken as the raw byte count. A failed
    // ASSERT here returns from this helper only, with the bin's error text attached.
    void keep(const QString &subject, const QByteArray &bytes)
    {
        KeptMessage about;
        about.subject = subject;
        about.sender = QStringLiteral("spam@example.com");
        about.mailbox = QStringLiteral("alice");
        about.server = QStringLiteral("pop.example.org");
        about.size = bytes.size();
        about.rule = QStringLiteral("Subject contains \"offer\"");
        QString error;
        ASSERT_TRUE(bin.keep(about, bytes, error)) << error.toStdString();
    }

    // Replaces any earlier selection with the whole row through the list's selection model, which
    // is what enables the buttons that act on a selection.
    void select(int row)
    {
        window.list()->selectionModel()->select(window.table()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Reads the subjects through the table model in row order, which is the order the window
    // shows.
    QStringList subjects() const
    {
        QStringList s;
        for (int row = 0; row < window.table()->rowCount(); ++row)
            s << window.table()->message(row).subject;
        return s;
    }

    // Members are built in declaration order, so the clock comes before the bin, and the bin,
    // prompter and shell all exist before the window that is given them.
    test::FixedClock clock{kStart};
    RecycleBin bin{home.file(QStringLiteral("recyclebin")), clock};
    test::RecordingPrompter prompter;
    test::RecordingShell shell;
    RecycleBinWindow window{bin, prompter, shell};
    QStringList viewed;
};

TEST_F(RecycleBinWindowTest, ListsTheKeptMessagesNewestFirstAndActsOnlyOnASelection)
{
    EXPECT_EQ(subjects(), (QStringList{"news", "offer"}));
    EXPECT_FALSE(window.btOpen()->isEnabled());
    EXPECT_FALSE(window.btDelete()->isEnabled());
    EXPECT_TRUE(window.btEmpty()->isEnabled());
    // With nothing selected, Open only shows the nothing-selected prompt and hands nothing to the
    // shell.
    window.openClick();
    EXPECT_THAT(prompter.texts(), ElementsAre(RecycleBinWindow::kNothingSelected));
    EXPECT_TRUE(shell.opened.isEmpty());
    select(0);
    EXPECT_TRUE(window.btOpen()->isEnabled());
}

TEST_F(RecycleBinWindowTest, OpenHandsTheEmlFileToTheDesktopAndSaysSoWhenItCannot)
{
    // Row 1 is the older "offer" message, so the .eml file handed over must hold kPlain byte for
    // byte.
    select(1);
    window.openClick();
    ASSERT_EQ(shell.opened.size(), 1);
    const QString path = shell.opened.first().toLocalFile();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".eml")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kPlain);

    // Makes the shell report failure. The prompter then holds only the cannot-open text, because
    // the first, successful open showed nothing.
    shell.succeeds = false;
    window.openClick();
    EXPECT_THAT(prompter.texts(), ElementsAre(RecycleBinWindow::kCannotOpen));
}

TEST_F(RecycleBinWindowTest, SaveAsWritesTheMessageForTheUserAlone)
{
    select(0);
    const QString target = home.file(QStringLiteral("saved.eml"));
    prompter.setNextFileName(target);
    window.saveAsClick();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kMultipart);
    // 0600 is read and write for the owner and no access for anyone else.
    EXPECT_EQ(test::fileMode(target), 0600u);
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(RecycleBinWindowTest, ViewTextShowsThePlainTextDecoded)
{
    select(1);
    window.viewClick();
    select(0);
    window.viewClick();
    EXPECT_EQ(viewed, (QStringList{"offer", QString::fromUtf8("Caf\xc3\xa9 prices for you\n"), "news", "Plain text"}));
}

TEST_F(RecycleBinWindowTest, DeleteForGoodAndEmptyAskFirst)
{
    select(0);
    // Each confirmation answer covers a single prompt, so it is set again before the second delete
    // and again before emptying.
    window.deleteClick(); // answered No
    EXPECT_EQ(subjects(), (QStringList{"news", "offer"}));
    prompter.setNextConfirmation(true);
    window.deleteClick();
    EXPECT_EQ(subjects(), QStringList{"offer"});
    EXPECT_EQ(bin.messages().size(), 1);

    prompter.setNextConfirmation(true);
    window.emptyClick();
    EXPECT_TRUE(subjects().isEmpty());
    EXPECT_TRUE(bin.messages().isEmpty());
    EXPECT_FALSE(window.btEmpty()->isEnabled());
    // Both delete prompts name one message, because one row is selected each time.
    EXPECT_THAT(prompter.texts(), ElementsAre(QStringLiteral("Really delete 1 kept message(s) for good?"),
                                              QStringLiteral("Really delete 1 kept message(s) for good?"),
                                              RecycleBinWindow::kReallyEmpty));
}

} // namespace
} // namespace tarnwell
