// In a dark palette the colours the program picks itself stay readable: the rule
// tables' blue cells, the yellow of a focused field, the grey of the read-only
// blacklist; and a palette changed while the program runs is followed.
#include "support/Looks.h"
#include "support/TempHome.h"

#include "accounts/widgets/FocusColour.h"
#include "accounts/widgets/MailboxesPage.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTable.h"
#include "classify/rules/SpamOptions.h"
#include "platform/widgets/ReadableColour.h"
#include "rules_ui/BlackListPage.h"
#include "rules_ui/RuleTableModel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tarnwell::test {
namespace {

// The minimum contrast ratio accepted as readable text in every check below.
constexpr double kText = 4.5;

// A dark theme that sets its window and text colours and leaves the link colour at
// the default blue, as some desktop themes do.
QPalette darkWithDefaultLink()
{
    // Starts from the light palette, so each role not overwritten here, Link included, keeps its
    // light value; only the six background and text roles come from the dark palette.
    QPalette palette = paletteFor(Shade::Light);
    const QPalette dark = paletteFor(Shade::Dark);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                     QPalette::Button, QPalette::ButtonText})
        palette.setColor(role, dark.color(role));
    // Forces Link back to pure blue, which stands poorly against a dark Base, so colours must stay
    // readable even when the program cannot take Link as it is.
    palette.setColor(QPalette::Link, Qt::blue);
    return palette;
}

class DarkPaletteTest : public HomeTest
{
protected:
    // Each test switches the application-wide palette, so the one saved at construction is put
    // back.
    ~DarkPaletteTest() override { usePalette(m_saved); }

    struct NamedPalette
    {
        const char *name;
        QPalette palette;
    };
    // Each test loops over these three, so every check runs under light, dark, and dark with the
    // default link; the name feeds SCOPED_TRACE.
    const NamedPalette palettes[3] = {{"light", paletteFor(Shade::Light)},
                                      {"dark", paletteFor(Shade::Dark)},
                                      {"dark, default link", darkWithDefaultLink()}};

private:
    QPalette m_saved = QApplication::palette();
};

TEST_F(DarkPaletteTest, TheBlueMatchesCellsOfTheRuleTablesStandOutFromTheCells)
{
    RuleTable table(RuleTableKind::Subject);
    table.resize(table.columnCount(), 3);
    table.setCell(1, SubjectColumn::Matches, "cheap pills");
    table.setCell(1, SubjectColumn::Delete, "No");
    table.setCell(2, SubjectColumn::Matches, "lottery");
    table.setCell(2, SubjectColumn::Delete, "Yes");
    RuleTableModel model(table);
    for (const NamedPalette &p : palettes) {
        SCOPED_TRACE(p.name);
        usePalette(p.palette);
        // Row 0's Matches cell must carry a readable blue foreground, while row 1, holding a rule,
        // carries no foreground colour at all.
        const QColor blue = model.index(0, SubjectColumn::Matches).data(Qt::ForegroundRole).value<QBrush>().color();
        EXPECT_GE(contrastRatio(blue, p.palette.color(QPalette::Base)), kText) << blue.name().toStdString();
        // Blue must still outweigh red and green, so making the colour readable may lighten it but
        // must not turn it into another hue.
        EXPECT_GT(blue.blue(), std::max(blue.red(), blue.green())) << "still blue: " << blue.name().toStdString();
        EXPECT_FALSE(model.index(1, SubjectColumn::Matches).data(Qt::ForegroundRole).isValid()) << "bold instead";
    }
}

TEST_F(DarkPaletteTest, AFocusedFieldIsYellowWithDarkTextAndFollowsThePaletteAfterwards)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(QStringLiteral("pop.example.net"));
    auto *minutes = new QSpinBox;
    layout->addWidget(edit);
    layout->addWidget(minutes);
    FocusColour colour;
    // attachAll is called once, before the loops; the palette changes that follow must be picked
    // up without attaching again.
    colour.attachAll(&window);
    for (QWidget *field : {static_cast<QWidget *>(edit), static_cast<QWidget *>(minutes)}) {
        for (const NamedPalette &p : palettes) {
            SCOPED_TRACE(std::string(p.name) + " " + field->metaObject()->className());
            usePalette(p.palette);
            QFocusEvent in(QEvent::FocusIn);
            // Focus events are sent directly, so no shown or active window is needed.
            QApplication::sendEvent(field, &in);
            EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::yellow));
            EXPECT_GE(contrastRatio(field->palette().color(QPalette::Text), Qt::yellow), kText);

            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(field, &out);
            // After focus-out the field must take the palette in force now, not the one it had
            // when focus came in.
            EXPECT_EQ(field->palette().color(QPalette::Base), p.palette.color(QPalette::Base));
            EXPECT_EQ(field->palette().color(QPalette::Text), p.palette.color(QPalette::Text));
        }
    }
    // Unfocused, a later change of the desktop's palette reaches the field.
    usePalette(palettes[0].palette);
    // Changing from light to dark while the field is unfocused shows that the focus handling has
    // not fixed its palette.
    usePalette(palettes[1].palette);
    EXPECT_EQ(edit->palette().color(QPalette::Base), palettes[1].palette.color(QPalette::Base));
}

TEST_F(DarkPaletteTest, PasswordFieldsShowAsterisksAndFollowThePalette)
{
    MailboxesPage page;
    page.passwordEdit(1)->setText(QStringLiteral("secret"));
    // One asterisk for each of the six characters.
    EXPECT_EQ(page.passwordEdit(1)->displayText(), QStringLiteral("******"));
    for (const NamedPalette &p : palettes) {
        SCOPED_TRACE(p.name);
        usePalette(p.palette);
        // The server field, a filled password field and an empty one must all carry the current
        // palette.
        for (QLineEdit *field : {page.serverEdit(1), page.passwordEdit(1), page.passwordEdit(2)}) {
            EXPECT_EQ(field->palette().color(QPalette::Base), p.palette.color(QPalette::Base));
            EXPECT_EQ(field->palette().color(QPalette::Text), p.palette.color(QPalette::Text));
        }
    }
}

TEST_F(DarkPaletteTest, TheReadOnlyBlacklistIsGreyAndItsTextReadable)
{
    SpamOptions options;
    KnownList known;
    BlackListPage page(options, known, home.folder());
    for (const NamedPalette &p : palettes) {
        SCOPED_TRACE(p.name);
        usePalette(p.palette);
        // Under each palette, cancel runs first and edit second, so both modes are checked.
        for (bool editing : {false, true}) {
            if (editing)
                page.edit();
            else
                page.cancel();
            ASSERT_EQ(page.isEditing(), editing);
            // The viewport's own palette and background role give the colour actually painted
            // behind the text.
            const QWidget *area = page.editor()->viewport();
            const QColor background = area->palette().color(area->backgroundRole());
            // Read-only shows the Window colour, which is the grey of the light palette; editing
            // shows Base.
            EXPECT_EQ(background, p.palette.color(editing ? QPalette::Base : QPalette::Window));
            EXPECT_GE(contrastRatio(page.editor()->palette().color(QPalette::Text), background), kText);
        }
    }
}

} // namespace
} // namespace tarnwell::test
