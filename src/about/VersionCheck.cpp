/*
 * Runs the two-step version check synchronously: run fetches "ver.txt" and then "note.rtf" through
 * the one HttpFetch, stopping at the first failure. Meanwhile the fetch's signals are relayed as
 * status texts. abort sets a flag that run reads after each fetch returns, so a cancelled fetch is
 * reported as Cancelled rather than as a failure.
 */
#include "VersionCheck.h"

namespace tarnwell {

VersionCheck::VersionCheck(UpdateAddress address, QObject *parent)
    : QObject(parent), m_address(std::move(address))
{
    connect(&m_fetch, &HttpFetch::connecting, this, [this] { Q_EMIT statusChanged(QStringLiteral("Opening website")); });
    connect(&m_fetch, &HttpFetch::progressed, this,
            [this] { Q_EMIT statusChanged(QStringLiteral("Transferring version information")); });
    connect(&m_fetch, &HttpFetch::failed, this,
            [this](const QString &error) { Q_EMIT statusChanged(QStringLiteral("Error : ") + error); });
}

QString VersionCheck::noConnectionText()
{
    return QStringLiteral("Could not establish connection to internet.");
}

VersionCheck::Result VersionCheck::run()
{
    // Cleared on every run so that an abort of an earlier check cannot mark this one cancelled.
    m_aborted = false;
    Result result;
    const HttpFetch::Result version = m_fetch.get(m_address.document(QStringLiteral("ver.txt")));
    if (!version.ok) {
        // A user abort and a network failure both give ok false; only m_aborted tells them apart.
        result.outcome = m_aborted ? Outcome::Cancelled : Outcome::NoConnection;
        result.error = version.error;
        return result;
    }
    // Parsed before the notes are fetched, so a NotesFailed result still carries the version and
    // date.
    result.text = VersionText::parse(version.body);

    const HttpFetch::Result notes = m_fetch.get(m_address.document(QStringLiteral("note.rtf")));
    if (!notes.ok) {
        result.outcome = m_aborted ? Outcome::Cancelled : Outcome::NotesFailed;
        result.error = notes.error;
        return result;
    }
    result.notes = notes.body;
    // An abort that lands after the notes arrived still turns the result into Cancelled.
    result.outcome = m_aborted ? Outcome::Cancelled : Outcome::Checked;
    return result;
}

void VersionCheck::abort()
{
    // An idle abort does nothing, so the flag is set only when there is a fetch for it to end.
    if (!m_fetch.isRunning())
        return;
    m_aborted = true;
    m_fetch.abort();
}

} // namespace tarnwell
