// Not a test: shows the Recycle bin window with a few kept messages on the X
// display (Xvfb, or offscreen) and saves a picture of it to the file named.
#include "recyclebin/KeptMessageTable.h"
#include "recyclebin/RecycleBin.h"
#include "recyclebin/widgets/RecycleBinWindow.h"

#include "platform/Clock.h"
#include "platform/widgets/DesktopShell.h"
#include "platform/widgets/WidgetPrompter.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace tarnwell;

// argv[1] is the picture file. The exit code is 2 without it, 1 if saving fails and 0 on success.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // A temporary folder, so the sample bin is deleted when the program exits.
    QTemporaryDir folder;
    const SystemClock clock;
    RecycleBin bin(folder.path(), clock);
    const struct
    {
        const char *subject;
        const char *sender;
        const char *rule;
    } samples[] = {
        {"You have WON a prize 2026", "winner@lottery.example", "Subject contains \"WON\""},
        {"Cheap meds online", "pharma@spam.example", "Sender on the blacklist"},
        {"Re: invoice 4711", "billing@unknown.example", "Domain unknown.example has no mail server"},
    };
    // Keeps three sample messages. Each is a minimal message holding only a Subject header and a
    // body line, and keep errors are ignored.
    for (const auto &s : samples) {
        KeptMessage about;
        about.subject = QString::fromUtf8(s.subject);
        about.sender = QString::fromUtf8(s.sender);
        about.mailbox = QStringLiteral("alice");
        about.server = QStringLiteral("pop.example.org");
        about.size = 2048;
        about.rule = QString::fromUtf8(s.rule);
        QString error;
        bin.keep(about, QByteArray("Subject: ") + s.subject + "\r\n\r\nbody\r\n", error);
    }
    WidgetPrompter prompter;
    DesktopShell shell;
    RecycleBinWindow window(bin, prompter, shell);
    window.show();
    // Selects the whole first row, so the picture shows a selected message.
    window.list()->selectionModel()->select(window.table()->index(0, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Lets the window lay out and paint before it is grabbed.
    app.processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
