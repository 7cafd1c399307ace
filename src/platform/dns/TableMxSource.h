#pragma once

#include "MxAnswerSource.h"

#include <QByteArray>
#include <QHash>

namespace tarnwell {

// Answers from a table, never from the network: the domains listed answer as
// listed (keys lower-case), every other domain as `otherwise`. For a demo mailbox
// whose domains are made up, and for tests of the check's logic.
class TableMxSource final : public MxAnswerSource
{
public:
    explicit TableMxSource(QHash<QByteArray, MxAnswer> table, MxAnswer otherwise = MxAnswer::doesNotExist())
        : m_table(std::move(table)), m_otherwise(std::move(otherwise))
    {
    }

    void ask(const QByteArray &domain, Done done) override
    {
        ++m_asked;
        done(m_table.value(domain.toLower(), m_otherwise));
    }

    int asked() const { return m_asked; }

private:
    QHash<QByteArray, MxAnswer> m_table;
    MxAnswer m_otherwise;
    int m_asked = 0;
};

} // namespace tarnwell
