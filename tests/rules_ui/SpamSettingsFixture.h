/*
 * Gives the rules_ui tests a spam settings dialog built over the temporary home. start() creates a
 * SpamSettingsSample in that home, filled with sample rules unless fill is false, then builds
 * TfrmOptionsMain from its parts with the fixture's recording prompter. Tests edit through the
 * dialog and reach the working copy with tables() and options(). They compare it with the disk by
 * rereading the files into fresh objects with savedTables() and savedOptions(). start() must run
 * before any other helper, since sample and dialog stay empty until then.
 */
#pragma once

#include "SpamSettingsSample.h"

#include "app/widgets/ModalAnswerer.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "classify/rules/SpamSettingsFiles.h"
#include "rules_ui/RuleTableModel.h"
#include "rules_ui/RuleTablePage.h"
#include "rules_ui/RuleTableView.h"
#include "rules_ui/TfrmOptionsMain.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace tarnwell::test {

// The spam settings dialog over a fresh home holding the sample rules (or none),
// with message boxes recorded.
class SpamSettingsFixture : public HomeTest
{
protected:
    void start(bool fill = true)
    {
        sample = std::make_unique<SpamSettingsSample>(home.path(), fill);
        // The parts carry callbacks that capture the sample and the prompter, so both must exist
        // before the dialog and outlive it.
        dialog = std::make_unique<TfrmOptionsMain>(sample->parts(prompter));
    }
    // Drops the dialog first, while the sample and prompter its callbacks refer to are still
    // alive.
    ~SpamSettingsFixture() override { dialog.reset(); }

    RuleTables &tables() { return sample->tables; }
    SpamOptions &options() { return sample->options; }

    // What the files hold now.
    RuleTables savedTables()
    {
        RuleTables saved;
        SpamOptions savedOptions;
        // A separate prompter keeps any message from this read out of the fixture's prompter, so
        // tests see only the dialog's boxes there.
        RecordingPrompter reader;
        // A failed read fails the test, but whatever was read is still returned.
        EXPECT_TRUE(readSettings(saved, savedOptions, sample->folder, reader));
        return saved;
    }
    SpamOptions savedOptions()
    {
        RuleTables saved;
        SpamOptions savedOptions;
        RecordingPrompter reader;
        EXPECT_TRUE(readSettings(saved, savedOptions, sample->folder, reader));
        return savedOptions;
    }

    static QList<QByteArray> column(const RuleTable &table, int c)
    {
        QList<QByteArray> cells;
        // Starts at row 1, so row 0 is never included; a table with only row 0 gives an empty
        // list.
        for (int row = 1; row < table.rowCount(); ++row)
            cells.append(table.cell(row, c));
        return cells;
    }
    static QList<QByteArray> row(const RuleTable &table, int r)
    {
        QList<QByteArray> cells;
        // Unlike column(), the row index is used as given, so row 0 can be read too.
        for (int c = 0; c < table.columnCount(); ++c)
            cells.append(table.cell(r, c));
        return cells;
    }

    static void select(RuleTablePage *page, int ruleRow) { page->view()->selectRuleRow(ruleRow); }
    static QString count(RuleTablePage *page) { return page->countLabel()->text(); }

    RecordingPrompter prompter;
    std::unique_ptr<SpamSettingsSample> sample;
    std::unique_ptr<TfrmOptionsMain> dialog;
};

} // namespace tarnwell::test
