// Not a test: photographs the mail program chooser and the file search window
// during and after a search over a generated tree, for a look at them:
//   tarnwell_mail_search_screenshots OUTPUT-FOLDER
#include "support/FileTree.h"

#include "accounts/widgets/TfrmFileSearch.h"
#include "accounts/widgets/TfrmMailSearch.h"
#include "platform/widgets/WidgetPrompter.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnwell;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    WidgetPrompter prompter;

    TfrmMailSearch chooser(prompter);
    chooser.programList()->setCurrentRow(1);
    chooser.show();
    QTest::qWait(300);
    chooser.grab().save(out.filePath(QStringLiteral("mail-search-chooser.png")));
    chooser.hide();

    QTemporaryDir dir;
    const test::FileTree tree = test::FileTree::make(dir.path(), 200, 250);
    TfrmFileSearch search(tree.root, QStringLiteral("thunderbird"), prompter);
    search.show();
    if (!QTest::qWaitFor([&] { return search.foundCount() > 0 || !search.isSearching(); }, 30000))
        return 1;
    search.grab().save(out.filePath(QStringLiteral("file-search-running.png")));
    if (!QTest::qWaitFor([&] { return !search.isSearching(); }, 60000))
        return 1;
    QTest::qWait(200);
    search.grab().save(out.filePath(QStringLiteral("file-search-found.png")));
    return 0;
}
