/*
 * Checks what a screen reader is told about the main window's message list. Each case loads one
 * row carrying a given mark, then asks the view's accessible table for its subject and sender
 * cells. Each SpokenMark holds the mark together with the exact subject-cell name and row
 * description expected for it. The window comes from WindowCatalogue, so the list model is reached
 * through the started session. The model is flushed and the view laid out before the table is
 * queried.
 */
#include "WindowCatalogue.h"

#include "app/ApplicationContext.h"
#include "app/MailSession.h"
#include "app/widgets/MessageListView.h"
#include "app/widgets/TfrmMain.h"
#include "base/Mark.h"
#include "mail/MessageListModel.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <ostream>

namespace tarnwell::test {

namespace {

struct SpokenMark
{
    Mark mark;
    const char *subjectCell; // what a screen reader says for the subject cell
    const char *row;         // and for the whole row
    // gtest uses PrintTo to show a parameter in a test name or failure; without it the struct
    // would be printed as raw bytes.
    friend void PrintTo(const SpokenMark &m, std::ostream *os) { *os << "mark " << m.mark; }
};

class MessageListSpeechTest : public ::testing::TestWithParam<SpokenMark>
{
protected:
    WindowCatalogue windows;
};

// The mark is a picture; a screen reader says its meaning before the subject,
// and the row's description gives every column by its heading, in list order.
TEST_P(MessageListSpeechTest, TheMarkIsSaidBeforeTheSubject)
{
    QWidget *window = windows.open("MainWindow");
    ASSERT_NE(window, nullptr);
    MessageListModel &list = windows.session().context().mail().list();
    // Opening the main window appends two rows in WindowCatalogue.cpp; clearing them makes the row
    // appended here row 0, the one cellAt(0, …) reads.
    list.clear();
    list.append(MessageRow{"Cheap watches", "spam@example.com", "Seller", 1234, "1/2/2001 3:04 PM", GetParam().mark});
    list.flush();
    MessageListView *listView = windows.session().mainWindow().listView();
    // Laying out the items now, rather than waiting for the event loop, lets the table interface
    // report row 0 straight away.
    listView->doItemsLayout();

    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(listView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), "Messages");
    QAccessibleTableInterface *table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface *subject = table->cellAt(0, MessageListModel::SubjectColumn);
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->text(QAccessible::Name), GetParam().subjectCell);
    // The subject cell's description carries the whole row, so one cell covers both what is said
    // for the cell and what is said for the row.
    EXPECT_EQ(subject->text(QAccessible::Description), GetParam().row);
    QAccessibleInterface *sender = table->cellAt(0, MessageListModel::SenderColumn);
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->text(QAccessible::Name), "spam@example.com") << "the other cells say their text";
}

// The row as described when there is no mark: every column as "Heading: value" in list order, with
// nothing before the subject.
const char *const kRowTail =
    "Subject: Cheap watches, Sender: spam@example.com, Real name: Seller, Size: 1234, Date: 1/2/2001 3:04 PM";

// Each marked case expects the mark's meaning followed by ", " in front of both the subject cell
// and the row text. The no-mark case expects the bare subject and kRowTail.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfMark, MessageListSpeechTest,
    ::testing::Values(
        SpokenMark{kDeleteMark, "marked for deletion, Cheap watches",
                   "marked for deletion, Subject: Cheap watches, Sender: spam@example.com, Real name: Seller, "
                   "Size: 1234, Date: 1/2/2001 3:04 PM"},
        SpokenMark{kQuestionMark, "question, Cheap watches",
                   "question, Subject: Cheap watches, Sender: spam@example.com, Real name: Seller, Size: 1234, "
                   "Date: 1/2/2001 3:04 PM"},
        SpokenMark{kBlacklistMark, "blacklisted, Cheap watches",
                   "blacklisted, Subject: Cheap watches, Sender: spam@example.com, Real name: Seller, Size: 1234, "
                   "Date: 1/2/2001 3:04 PM"},
        SpokenMark{kFirstFriendImage + 4, "friend, Cheap watches",
                   "friend, Subject: Cheap watches, Sender: spam@example.com, Real name: Seller, Size: 1234, "
                   "Date: 1/2/2001 3:04 PM"},
        SpokenMark{kNoMark, "Cheap watches", kRowTail}));

} // namespace

} // namespace tarnwell::test
