#pragma once

#include "HttpFetch.h"
#include "UpdateAddress.h"
#include "VersionText.h"

#include <QObject>

namespace tarnwell {

// One version check: "ver.txt", then "note.rtf", from the update folder. It tells
// its progress as status texts; the verdict is left to whoever shows it.
class VersionCheck : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        NoConnection, // "ver.txt" could not be fetched
        NotesFailed,  // "ver.txt" came, "note.rtf" did not: no verdict
        Cancelled,    // abort() ended it
        Checked,
    };

    struct Result
    {
        Outcome outcome = Outcome::NoConnection;
        VersionText text;
        QByteArray notes;
        QString error;
    };

    static QString noConnectionText();

    explicit VersionCheck(UpdateAddress address, QObject *parent = nullptr);

    // Waits in a local event loop; see HttpFetch.
    Result run();
    void abort();
    bool isRunning() const { return m_fetch.isRunning(); }

    HttpFetch &fetch() { return m_fetch; }
    const UpdateAddress &address() const { return m_address; }

Q_SIGNALS:
    void statusChanged(const QString &text);

private:
    UpdateAddress m_address;
    HttpFetch m_fetch;
    bool m_aborted = false;
};

} // namespace tarnwell
