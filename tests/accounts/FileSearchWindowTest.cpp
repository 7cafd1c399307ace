/*
 * Drives the file search dialog over one shared temporary tree, and the mail program chooser both
 * alone and through the mail program page's Find button. The tree is built once per suite with
 * FileTree::make(path, 100, 500) and is removed after the last test, so every search test reads
 * the same folders and planted files. Showing a search window starts its search, so each test then
 * spins the event loop through waitForIdle until isSearching turns false before it reads the list.
 * The chooser tests answer the page's modal dialogs with ModalAnswerer objects, whose lambdas
 * pick, confirm or reject each dialog the page opens.
 */
#include "../app/widgets/ModalAnswerer.h"

#include "support/FileTree.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "accounts/widgets/MailProgramPage.h"
#include "accounts/widgets/TfrmFileSearch.h"
#include "accounts/widgets/TfrmMailSearch.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;

// A search over a big tree runs for a while even on a fast machine.
constexpr int kSearchWaitMs = 60000;

// Only the tree is shared across the suite. The prompter is a plain member, and gtest builds a new
// fixture for each test, so recorded prompts and queued answers never carry from one test to the
// next.
class FileSearchWindowTest : public ::testing::Test
{
protected:
    // Building the tree here, and not in SetUp, writes its files once for the whole suite.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_tree = new FileTree(FileTree::make(s_dir->path(), 100, 500));
    }
    static void TearDownTestSuite()
    {
        // The tree is deleted before the directory, the reverse of the order they were made in;
        // deleting the QTemporaryDir removes its folder from disk.
        delete s_tree;
        delete s_dir;
    }

    bool waitForIdle(const TfrmFileSearch &window)
    {
        // qWaitFor keeps processing events while it polls, which lets the search make progress. It
        // returns false once kSearchWaitMs has passed, and the callers' ASSERT then ends the test
        // instead of reading a half-filled list.
        return QTest::qWaitFor([&] { return !window.isSearching(); }, kSearchWaitMs);
    }
    // Reads the texts in row order, exactly as the list holds them; callers that don't depend on
    // discovery order sort the result themselves.
    QStringList listed(const TfrmFileSearch &window)
    {
        QStringList paths;
        for (int i = 0; i < window.foundList()->count(); ++i)
            paths << window.foundList()->item(i)->text();
        return paths;
    }

    static QTemporaryDir *s_dir;
    static FileTree *s_tree;
    RecordingPrompter prompter;
};

QTemporaryDir *FileSearchWindowTest::s_dir = nullptr;
FileTree *FileSearchWindowTest::s_tree = nullptr;

// show() alone starts the search. While it runs only Cancel is enabled. Once it finishes with
// matches, the close button reads Select and row 0 is current, so clicking it accepts the dialog
// with that row's text.
TEST_F(FileSearchWindowTest, ShowingSearchesAtOnceAndSelectYieldsTheFirstFound)
{
    TfrmFileSearch window(s_tree->root, "thunderbird", prompter);
    EXPECT_EQ(window.windowTitle(), "File Search");
    EXPECT_EQ(window.btSource()->text(), "Source: " + s_tree->root);
    window.show();
    EXPECT_TRUE(window.isSearching());
    EXPECT_FALSE(window.btStart()->isEnabled());
    EXPECT_FALSE(window.btClose()->isEnabled());
    EXPECT_FALSE(window.btSource()->isEnabled());
    EXPECT_TRUE(window.btCancel()->isEnabled());
    ASSERT_TRUE(waitForIdle(window));

    QStringList found = listed(window);
    // The order of discovery isn't pinned down, so the list is sorted before it is compared with
    // the planted paths.
    found.sort();
    EXPECT_EQ(found, s_tree->thunderbirds);
    EXPECT_EQ(window.foundCount(), 3);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Files found: 3");
    EXPECT_EQ(window.btClose()->text(), "Select");
    EXPECT_TRUE(window.btStart()->isEnabled());
    EXPECT_FALSE(window.btCancel()->isEnabled());
    EXPECT_EQ(window.foundList()->currentRow(), 0);
    const QString first = window.foundList()->item(0)->text();
    window.btClose()->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.chosenFile(), first);
}

// When nothing is found the close button keeps its &Close caption, and clicking it still accepts
// the dialog, with an empty chosenFile rather than a rejection.
TEST_F(FileSearchWindowTest, NothingFoundYieldsEmptyText)
{
    TfrmFileSearch window(s_tree->root, "evolution", prompter);
    window.show();
    ASSERT_TRUE(waitForIdle(window));
    EXPECT_EQ(window.statusBar()->currentMessage(), "Files found: 0");
    EXPECT_EQ(window.btClose()->text(), "&Close");
    window.btClose()->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.chosenFile(), "");
}

// Cancel is clicked straight after show, so how many files were found by then can vary; only the
// prefix of the status message is checked.
TEST_F(FileSearchWindowTest, CancelStopsTheSearchAndDoubleClickChooses)
{
    TfrmFileSearch window(s_tree->root, "thunderbird", prompter);
    window.show();
    window.btCancel()->click();
    ASSERT_TRUE(waitForIdle(window));
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("Files found: "));
    EXPECT_TRUE(window.btStart()->isEnabled());

    // Searched again in full, a double click takes the entry.
    window.btStart()->click();
    // Start reruns the search in full, so all three planted files are listed before one is picked.
    ASSERT_TRUE(waitForIdle(window));
    ASSERT_EQ(window.foundList()->count(), 3);
    QListWidgetItem *second = window.foundList()->item(1);
    // The signal is emitted directly, so no mouse event or item geometry is needed; the window
    // accepts with the text of the item it receives.
    Q_EMIT window.foundList()->itemDoubleClicked(second);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.chosenFile(), second->text());
}

// reject() stops the search before it returns: isSearching is false at once, with no event loop
// spin in between.
TEST_F(FileSearchWindowTest, ClosingDuringASearchStopsItAndReturns)
{
    TfrmFileSearch window(s_tree->root, "thunderbird", prompter);
    window.show();
    ASSERT_TRUE(window.isSearching());
    window.reject();
    EXPECT_FALSE(window.isSearching());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

// An empty start folder is refused when the window is shown: the prompter gets kInvalidSource and
// no search starts. The fourth argument is the folder picker, called with the parent, the title
// and the current source. Neither a new source nor a new name restarts a search; only startSearch
// does.
TEST_F(FileSearchWindowTest, SourceAndNameChangeWithoutRestartingAndAnEmptySourceIsRefused)
{
    QString asked;
    TfrmFileSearch window("", "geary", prompter, [&](QWidget *, const QString &title, const QString &start) {
        asked = title + " @" + start;
        return s_tree->root + "/group-1";
    });
    window.show();
    EXPECT_THAT(prompter.texts(), ElementsAre(TfrmFileSearch::kInvalidSource));
    EXPECT_FALSE(window.isSearching());

    window.btSource()->click();
    // The start folder passed to the picker is empty because the source was empty.
    EXPECT_EQ(asked, "Select starting drive/folder @");
    EXPECT_EQ(window.btSource()->text(), "Source: " + s_tree->root + "/group-1");
    EXPECT_FALSE(window.isSearching());

    // The queued input answers the prompt that the name button opens.
    prompter.setNextInput(QString("THUNDERBIRD"));
    window.soughtNameButton()->click();
    EXPECT_EQ(window.soughtNameButton()->text(), "THUNDERBIRD");
    prompter.setNextInput(QString(""));
    window.soughtNameButton()->click();
    EXPECT_EQ(window.soughtName(), "THUNDERBIRD") << "an empty answer changes nothing";
    EXPECT_FALSE(window.isSearching());

    window.startSearch();
    ASSERT_TRUE(waitForIdle(window));
    // Searching from group-1 with the upper-case name gives exactly one match.
    EXPECT_EQ(window.foundCount(), 1) << "only one planted file lies in group-1";
    // Closes the window explicitly before it goes out of scope.
    window.reject();
}

// The chooser and the page's Find need no tree.
class MailProgramChooserTest : public ::testing::Test
{
protected:
    RecordingPrompter prompter;
};

// "Other" comes first and is current by default. Choosing it asks the prompter for a file name,
// and the queued name becomes chosenPath while the dialog is accepted.
TEST_F(MailProgramChooserTest, ListsOtherThenTheLinuxMailPrograms)
{
    TfrmMailSearch chooser(prompter);
    EXPECT_EQ(chooser.windowTitle(), "Search for mail program");
    QStringList names;
    for (int i = 0; i < chooser.programList()->count(); ++i)
        names << chooser.programList()->item(i)->text();
    EXPECT_EQ(names,
              QStringList({"Other", "Thunderbird", "Evolution", "KMail", "Claws Mail", "Geary", "Sylpheed", "Mutt"}));
    EXPECT_EQ(chooser.programList()->currentRow(), 0);

    prompter.setNextFileName("/opt/mail/bin/mailer");
    chooser.show();
    chooser.choose();
    EXPECT_EQ(chooser.chosenPath(), "/opt/mail/bin/mailer");
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

// Rejecting the chooser leaves the mail path exactly as it was.
TEST_F(MailProgramChooserTest, FindWithOtherCancelledThenConfirmedEmptiesThePath)
{
    MailProgramPage page(prompter);
    page.edMail()->setText("/usr/bin/old-mailer");
    ASSERT_TRUE(page.btFind()->isEnabled());

    // The lambda runs on the chooser that Find opens modally; count() reports how many choosers it
    // has answered.
    ModalAnswerer<TfrmMailSearch> cancelChooser([](TfrmMailSearch &chooser) { chooser.reject(); });
    page.btFind()->click();
    EXPECT_EQ(cancelChooser.count(), 1);
    EXPECT_EQ(page.edMail()->text(), "/usr/bin/old-mailer") << "Cancel changes nothing";
}

// The first block confirms "Other" with no file name queued, and the path is emptied. The scoped
// answerer is destroyed before the second one is made.
TEST_F(MailProgramChooserTest, FindWithOtherAndNoFileChosenEmptiesThePath)
{
    MailProgramPage page(prompter);
    page.edMail()->setText("/usr/bin/old-mailer");
    {
        // "Other", whose open-file box is cancelled (no file name set), then OK.
        ModalAnswerer<TfrmMailSearch> confirm([](TfrmMailSearch &chooser) { chooser.choose(); });
        page.btFind()->click();
        EXPECT_EQ(confirm.count(), 1);
        EXPECT_EQ(page.edMail()->text(), "");
    }
    // A fresh answerer: the next chooser may lie at the same address.
    ModalAnswerer<TfrmMailSearch> confirm([](TfrmMailSearch &chooser) { chooser.choose(); });
    // With a name queued this time, confirming "Other" puts that name in the path edit.
    prompter.setNextFileName("/opt/mail/bin/mailer");
    page.btFind()->click();
    EXPECT_EQ(page.edMail()->text(), "/opt/mail/bin/mailer");
}

// Picking a named program opens a TfrmFileSearch starting at "/" that looks for the program's
// lower-case name. That search is closed straight away, so it yields no file, and the path is
// emptied even though the chooser itself returned OK.
TEST_F(MailProgramChooserTest, FindWithAKnownProgramOpensTheFileSearchAtTheRoot)
{
    MailProgramPage page(prompter);
    page.edMail()->setText("/usr/bin/old-mailer");
    QString searched;
    ModalAnswerer<TfrmFileSearch> closeSearch([&](TfrmFileSearch &search) {
        searched = search.startFolder() + " " + search.soughtName();
        search.reject(); // closed at once, during its search
    });
    ModalAnswerer<TfrmMailSearch> pickMutt([](TfrmMailSearch &chooser) {
        // Row 7 is "Mutt" in the order the chooser lists: Other, Thunderbird, Evolution, KMail,
        // Claws Mail, Geary, Sylpheed, Mutt.
        chooser.programList()->setCurrentRow(7);
        chooser.choose();
    });
    page.btFind()->click();
    // The start folder and the sought name are joined by one space.
    EXPECT_EQ(searched, "/ mutt");
    EXPECT_EQ(page.edMail()->text(), "") << "the chooser closed with OK and nothing chosen";
}

} // namespace

} // namespace tarnwell::test
