#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

namespace tarnwell {

// Fetches one document over http or https (certificates verified) into memory.
// get() waits in a local event loop, so the window stays alive and abort() can end
// it. A fetch fails when nothing arrives for the time-out, when it takes more than
// six time-outs in all, and when the document is larger than the size limit.
class HttpFetch : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 1024 * 1024;
    static constexpr int kTimeoutMs = 10000;

    struct Result
    {
        bool ok = false;
        QByteArray body;
        QString error; // the reason, when not ok
    };

    explicit HttpFetch(QObject *parent = nullptr);

    Result get(const QUrl &url);
    // Ends a running get(), which then fails; nothing when none runs.
    void abort();
    bool isRunning() const { return !m_reply.isNull(); }

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

    static QString tooLargeText(qint64 maxBytes);
    static QString timeOutText(int milliseconds);

Q_SIGNALS:
    void connecting();
    void progressed();
    void failed(const QString &error);

private:
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    int m_timeoutMs = kTimeoutMs;
    qint64 m_maxBytes = kMaxBytes;
};

} // namespace tarnwell
