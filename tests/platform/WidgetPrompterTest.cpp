/*
 * Checks that WidgetPrompter's error and confirm boxes show a server's text with its control
 * characters replaced by U+FFFD. A repeating timer reads and then closes whichever message box is
 * modal, because showing the box blocks the caller.
 */
#include "platform/widgets/WidgetPrompter.h"

#include "support/PrintTo.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// The text of the next message box, which is then closed.
QString textOfNextBox(const std::function<void()> &show)
{
    QString seen;
    // Fires every 10 ms during the modal loop that show() starts. Answering No closes the box, so
    // show() returns and the timer stops when closer goes out of scope.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->text();
            box->done(QMessageBox::No);
        }
    });
    closer.start(10);
    show();
    return seen;
}

TEST(WidgetPrompterTest, ControlCharactersOfAServersTextAreNotShown)
{
    WidgetPrompter prompter;
    const QString hostile = QStringLiteral("\"-ERR locked\x1b]0;PWNED\x07\rgone\"\nUnable to connect");
    // ESC, BEL and CR each become U+FFFD, while the line feed stays as layout.
    const QString shown = QStringLiteral("\"-ERR locked\uFFFD]0;PWNED\uFFFD\uFFFDgone\"\nUnable to connect");

    EXPECT_EQ(textOfNextBox([&] { prompter.error(hostile); }), shown);
    EXPECT_EQ(textOfNextBox([&] { prompter.confirm(hostile); }), shown);
}

} // namespace
