/*
 * Builds the demo's MX table. Each sender domain of the demo messages is answered as existing,
 * except the made-up one, which gets the table's default: does not exist.
 */
#include "DemoDomains.h"

#include "DemoMessages.h"

#include "platform/dns/TableMxSource.h"

namespace tarnwell {

std::unique_ptr<MxAnswerSource> DemoDomains::mxSource()
{
    QHash<QByteArray, MxAnswer> table;
    for (const QByteArray &domain : DemoMessages::senderDomains()) {
        if (domain != kMadeUpDomain)
            table.insert(domain, MxAnswer::exists());
    }
    return std::make_unique<TableMxSource>(std::move(table), MxAnswer::doesNotExist());
}

} // namespace tarnwell
