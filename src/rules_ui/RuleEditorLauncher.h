#pragma once

#include "classify/rules/RuleTable.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace tarnwell {

// Opens a table page's rule editor and, after its OK, writes the editor's row.
class RuleEditorLauncher
{
public:
    virtual ~RuleEditorLauncher() = default;
    // Preset from presetRow, or with the insert defaults when it is 0. True on OK.
    virtual bool open(QWidget *parent, const RuleTable &table, int presetRow) = 0;
    virtual void writeRow(RuleTable &table, int row) const = 0;
};

// The launcher of one editor dialog class, made fresh for every use.
template <class Dialog>
class DialogLauncher final : public RuleEditorLauncher
{
public:
    using Factory = std::function<std::unique_ptr<Dialog>(QWidget *parent)>;
    explicit DialogLauncher(Factory make) : m_make(std::move(make)) {}

    bool open(QWidget *parent, const RuleTable &table, int presetRow) override
    {
        std::unique_ptr<Dialog> dialog = m_make(parent);
        if (presetRow > 0)
            dialog->preset(Dialog::Values::fromRow(table, presetRow));
        if constexpr (requires { dialog->setInserting(true); })
            dialog->setInserting(presetRow == 0);
        if (dialog->exec() != QDialog::Accepted)
            return false;
        m_values = dialog->values();
        return true;
    }

    void writeRow(RuleTable &table, int row) const override
    {
        if (m_values)
            m_values->writeRow(table, row);
    }

private:
    Factory m_make;
    std::optional<typename Dialog::Values> m_values;
};

} // namespace tarnwell
