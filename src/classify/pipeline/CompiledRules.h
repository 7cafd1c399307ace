#pragma once

#include "classify/rules/RuleTable.h"

#include <memory>
#include <vector>

namespace tarnwell {

// The rows of one rule table in the form a check evaluates (Check::Row, made by
// Check::compile), made again only when the table's revision has changed, so a
// check compiles its rules once and not on every call. rows() hands out a shared
// copy, so a judgement keeps its rows even if a nested one recompiles meanwhile.
template<typename Check>
class CompiledRules
{
public:
    using Rows = std::vector<typename Check::Row>;

    std::shared_ptr<const Rows> rows(const RuleTable &table)
    {
        if (!m_rows || m_table != &table || m_revision != table.revision()) {
            m_rows = std::make_shared<const Rows>(Check::compile(table));
            m_table = &table;
            m_revision = table.revision();
        }
        return m_rows;
    }

private:
    const RuleTable *m_table = nullptr;
    quint64 m_revision = 0;
    std::shared_ptr<const Rows> m_rows;
};

} // namespace tarnwell
