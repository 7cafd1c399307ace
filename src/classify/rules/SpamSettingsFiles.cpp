/*
 * Loads and saves the four rule files and the options by kind: loadRuleTable() turns a read into a
 * table, normalizeLoadedTable() reshapes a parsed grid to the columns and rows the editor expects,
 * and readSettings() and Savesettings() run every kind through these against the data folder.
 */
#include "SpamSettingsFiles.h"

#include "RuleColumns.h"
#include "RuleTableEdits.h"
#include "SpamOptionsFile.h"

#include "platform/DataFolder.h"
#include "platform/UserPrompter.h"

namespace tarnwell {

namespace {

// The white list's image columns 5 and 6 came later than its five text columns.
void widenWhiteList(RuleTable &table)
{
    // Example: a white list read with three columns is padded to WhiteListColumn::Image and then
    // gains both image columns; one that stops at ImageNumber gains only the last.
    constexpr int columns = 7;
    if (table.columnCount() > columns)
        table.removeColumnsFrom(columns);
    if (table.columnCount() < WhiteListColumn::Image) // fewer than the five text columns
        table.insertColumns(table.columnCount(), WhiteListColumn::Image - table.columnCount());
    if (table.columnCount() == WhiteListColumn::Image)
        table.insertColumns(WhiteListColumn::Image, 2);
    else if (table.columnCount() == WhiteListColumn::ImageNumber)
        table.insertColumns(WhiteListColumn::ImageNumber, 1);
}

} // namespace

QString spamOptionsFileName()
{
    return QStringLiteral("tarnwell.ini");
}

void normalizeLoadedTable(RuleTable &table)
{
    const int columns = gridColumnCount(table.kind());
    if (table.kind() == RuleTableKind::WhiteList) {
        widenWhiteList(table);
    } else if (table.columnCount() > columns) {
        table.removeColumnsFrom(columns);
    } else if (table.columnCount() < columns) {
        // Too few columns would make the editor's writes to the missing ones vanish.
        table.insertColumns(table.columnCount(), columns - table.columnCount());
    }
    // A grid holding only its headings gets an empty placeholder row, as a cleared table has.
    if (table.rowCount() < 2)
        table.resize(table.columnCount(), 2);
    // Rebuilt after the reshaping, so each image follows its cells in their final columns.
    for (int row = 1; row < table.rowCount(); ++row)
        refreshImage(table, row);
}

GridFile::Status loadRuleTable(RuleTable &table, const DataFile::Read &file)
{
    switch (file.status) {
    case DataFile::Status::Missing:
        // A missing file is no error: the table starts over with headings and a placeholder.
        table.clear();
        return GridFile::Status::Ok;
    case DataFile::Status::CannotOpen:
        // An unopenable file leaves the table as it was.
        return GridFile::Status::CannotOpen;
    case DataFile::Status::TooLarge:
        return GridFile::Status::Corrupt;
    case DataFile::Status::Ok:
        break;
    }
    const GridFile::Status status = GridFile::parse(file.bytes, table);
    if (status == GridFile::Status::Ok)
        normalizeLoadedTable(table);
    return status;
}

bool readSettings(RuleTables &tables, SpamOptions &options, const DataFolder &folder, UserPrompter &prompter)
{
    bool allLoaded = true;
    for (RuleTableKind kind : RuleTables::kinds) {
        const QString path = folder.file(ruleFileName(kind));
        const GridFile::Status status = loadRuleTable(tables.table(kind), DataFile::read(path, DataFile::kMaxBytes));
        if (status != GridFile::Status::Ok) {
            // Each failing file is reported on its own and the loop goes on, so one bad file does
            // not keep the others unloaded.
            prompter.error(GridFile::rejection(status, path));
            allLoaded = false;
        }
    }
    options = SpamOptionsFile::read(folder.file(spamOptionsFileName()));
    return allLoaded;
}

bool Savesettings(const RuleTables &tables, const SpamOptions &options, const DataFolder &folder)
{
    bool allWritten = true;
    for (RuleTableKind kind : RuleTables::kinds)
        allWritten &= GridFile::write(folder.file(ruleFileName(kind)), tables.table(kind));
    allWritten &= SpamOptionsFile::write(folder.file(spamOptionsFileName()), options);
    return allWritten;
}

} // namespace tarnwell
