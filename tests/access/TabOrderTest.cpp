/*
 * Checks, for every catalogue window, that pressing Tab from the focused control cycles through
 * every visible, enabled control that takes Tab focus, page by page. reachable lists the
 * candidates, tabAround presses Tab and records what gains focus, and missed reports the
 * candidates that were never met. groupOf folds an exclusive set of buttons into one key, because
 * Tab stops at only one button of the set. The test switches each multi-page stack to its other
 * pages, runs missed on each, and then puts back the page that was shown.
 */
#include "WindowCatalogue.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwell::test {

namespace {

// Tab reaches the checked button of an exclusive group, and the arrows its others:
// a group is reached when any of its buttons is.
const QObject *groupOf(QWidget *widget)
{
    // Anything that is not a button is its own key.
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button)
        return widget;
    if (button->group() && button->group()->exclusive())
        return button->group();
    // Auto-exclusive buttons without a group form one set per parent, so the parent widget is the
    // key they share.
    if (button->autoExclusive())
        return button->parentWidget();
    return widget;
}

bool isPartOfAnother(const QWidget *widget)
{
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        // A combo box's or spin box's inner line edit is reached through its owner, so it is not
        // counted on its own.
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p))
            return true;
    }
    return false;
}

QString nameOf(const QWidget *w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QStringLiteral(" ") + w->objectName();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text += QStringLiteral(" \"") + button->text() + QStringLiteral("\"");
    return text;
}

// The controls the user can reach on the window as it is now.
QList<QWidget *> reachable(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Skipped: widgets of another top-level window, hidden or disabled ones, ones with a focus
        // proxy (the proxy is listed itself), and inner parts of combo and spin boxes.
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || w->focusProxy() || isPartOfAnother(w))
            continue;
        // Both TabFocus bits must be set; StrongFocus and WheelFocus include them, while
        // ClickFocus and NoFocus do not.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            out << w;
    }
    return out;
}

// Presses Tab until focus comes back where it started; what it met on the way.
QSet<const QObject *> tabAround(QWidget *window, int most)
{
    QSet<const QObject *> met;
    QWidget *first = QApplication::focusWidget();
    // When nothing holds focus yet, one Tab press gives focus to the first control in the chain.
    if (!first) {
        QTest::keyClick(window, Qt::Key_Tab);
        first = QApplication::focusWidget();
    }
    if (!first)
        return met;
    // most caps the presses, so a chain that never returns to first still ends.
    for (int i = 0; i < most; ++i) {
        QWidget *now = QApplication::focusWidget();
        if (!now)
            break;
        met << groupOf(now);
        QTest::keyClick(now, Qt::Key_Tab);
        // The check comes after recording, so first is met once and the loop stops as soon as the
        // cycle closes.
        if (QApplication::focusWidget() == first)
            break;
    }
    return met;
}

QStringList missed(QWidget *window, const QString &state)
{
    const QList<QWidget *> controls = reachable(window);
    // The press limit is three per candidate plus ten; for 5 controls that is 25 presses, enough
    // to go round even if focus stops on widgets that are not listed.
    const QSet<const QObject *> met = tabAround(window, 3 * int(controls.size()) + 10);
    QStringList out;
    for (QWidget *w : controls) {
        if (!met.contains(groupOf(w)))
            out << state + QStringLiteral(": ") + nameOf(w);
    }
    return out;
}

// Each page of every tabbed or stacked part of the window, in turn.
QList<QStackedWidget *> pagedParts(QWidget *window)
{
    QList<QStackedWidget *> out;
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
        // A QTabWidget keeps its pages in a QStackedWidget, so tabbed pages are found here too.
        // One-page stacks are left out because there is nothing to switch to.
        if (stack->window() == window && stack->count() > 1)
            out << stack;
    }
    return out;
}

class TabOrderTest : public ::testing::TestWithParam<const char *>
{
protected:
    WindowCatalogue windows;
};

TEST_P(TabOrderTest, TabReachesEveryEnabledControl)
{
    QWidget *window = windows.open(GetParam());
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QStringList unreached = missed(window, QStringLiteral("as opened"));
    for (QStackedWidget *stack : pagedParts(window)) {
        // A tab widget's page is switched through the tab widget so its tab bar follows; a bare
        // stack is switched directly.
        auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
        const int was = stack->currentIndex();
        for (int page = 0; page < stack->count(); ++page) {
            // The page shown at opening was already covered by the "as opened" pass; a stack
            // hidden on some other stack's unshown page is skipped.
            if (page == was || !stack->isVisible())
                continue;
            if (tabs)
                tabs->setCurrentIndex(page);
            else
                stack->setCurrentIndex(page);
            unreached += missed(window, QStringLiteral("page %1 of %2").arg(page).arg(stack->objectName()));
        }
        // Restoring the page lets the next stack be tested with the window as it was opened.
        if (tabs)
            tabs->setCurrentIndex(was);
        else
            stack->setCurrentIndex(was);
    }
    EXPECT_TRUE(unreached.isEmpty()) << unreached.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TabOrderTest, ::testing::ValuesIn(WindowCatalogue::names()),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

} // namespace tarnwell::test
