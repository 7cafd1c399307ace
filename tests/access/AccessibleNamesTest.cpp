#include "WindowCatalogue.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnwell::test {

namespace {

// A name says something: "..." or "?" read aloud tells the user nothing.
bool saysSomething(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// What a screen reader would say a control is called: its own accessible name, a
// label that names it (a buddy, a group box title) or, for buttons and the like,
// its caption. A combo box's text is its current entry, which names nothing.
bool isNamed(QAccessibleInterface *control)
{
    auto *widget = qobject_cast<QWidget *>(control->object());
    if (widget && saysSomething(widget->accessibleName()))
        return true;
    for (const auto &[label, relation] : control->relations(QAccessible::Label)) {
        if (saysSomething(label->text(QAccessible::Name)))
            return true;
    }
    if (qobject_cast<QComboBox *>(widget))
        return false;
    return saysSomething(control->text(QAccessible::Name));
}

QString where(QAccessibleInterface *control)
{
    QObject *object = control->object();
    QString text = object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("(item)");
    if (object && !object->objectName().isEmpty())
        text += QStringLiteral(" ") + object->objectName();
    if (auto *widget = qobject_cast<QWidget *>(object); widget && !widget->toolTip().isEmpty())
        text += QStringLiteral(" [") + widget->toolTip().section(QLatin1Char('\n'), 0, 0).left(50) + QStringLiteral("]");
    return text;
}

// A list's cells, a combo box's popup and a spin box's text field belong to the
// control and are spoken through it.
bool speaksForItsParts(QObject *object)
{
    return qobject_cast<QAbstractItemView *>(object) || qobject_cast<QComboBox *>(object) ||
           qobject_cast<QAbstractSpinBox *>(object);
}

void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int depth = 0)
{
    if (!node || depth > 64)
        return;
    // A control that hands its focus to another is spoken as that one.
    auto *widget = qobject_cast<QWidget *>(node->object());
    if (node->state().focusable && !(widget && widget->focusProxy()) && !isNamed(node))
        unnamed << where(node);
    if (speaksForItsParts(node->object()))
        return;
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

class AccessibleNamesTest : public ::testing::TestWithParam<const char *>
{
protected:
    WindowCatalogue windows;
};

// The tree holds every page of a tabbed dialog, shown or not, so one walk covers all.
TEST_P(AccessibleNamesTest, EveryFocusableControlHasAName)
{
    QWidget *window = windows.open(GetParam());
    ASSERT_NE(window, nullptr);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);
    QStringList unnamed;
    collectUnnamed(root, unnamed);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("\n")).toStdString();
}

// A caption's access key works only when its label hands the focus to a control.
TEST_P(AccessibleNamesTest, EveryLabelWithAnAccessKeyHasItsControl)
{
    QWidget *window = windows.open(GetParam());
    ASSERT_NE(window, nullptr);
    QStringList orphans;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->textFormat() != Qt::RichText && !QKeySequence::mnemonic(label->text()).isEmpty() &&
            !label->buddy())
            orphans << label->text();
    }
    EXPECT_TRUE(orphans.isEmpty()) << orphans.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, AccessibleNamesTest, ::testing::ValuesIn(WindowCatalogue::names()),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

} // namespace tarnwell::test
