/*
 * Fetches one http or https document by running a local event loop until the reply finishes. Two
 * single-shot timers guard the fetch. quiet restarts on each connect, header or data event; whole
 * caps the total at six time-outs. The first reason recorded by stop wins over the reply's own
 * error. Afterwards the handlers are disconnected and the reply is deleted later, so nothing
 * reaches this stack frame again.
 */
#include "HttpFetch.h"

#include "platform/ProgramInfo.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace tarnwell {

namespace {
constexpr qint64 kReadBuffer = 64 * 1024;
constexpr int kMaxRedirects = 5;
constexpr int kTimeoutsInAll = 6;
} // namespace

HttpFetch::HttpFetch(QObject *parent) : QObject(parent)
{
    // Redirects from https down to http are not followed.
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QString HttpFetch::tooLargeText(qint64 maxBytes)
{
    return QStringLiteral("The document is larger than %1 KiB.").arg(maxBytes / 1024);
}

QString HttpFetch::timeOutText(int milliseconds)
{
    // Rounds up to whole seconds: 10000 ms gives 10, and 10001 gives 11.
    return QStringLiteral("The server did not answer within %1 seconds.").arg((milliseconds + 999) / 1000);
}

HttpFetch::Result HttpFetch::get(const QUrl &url)
{
    Result result;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        result.error = QStringLiteral("Not a web address: ") + url.toDisplayString();
        Q_EMIT failed(result.error);
        return result;
    }

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tarnwell/") + programVersion());
    QNetworkReply *reply = m_manager.get(request);
    // Bounds how much Qt buffers ahead of take(), so a large body is not held beyond 64 KiB
    // unread.
    reply->setReadBufferSize(kReadBuffer);
    m_reply = reply;

    QString failure; // our own reason, which wins over the reply's
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(m_timeoutMs);
    QTimer whole;
    whole.setSingleShot(true);
    whole.setInterval(m_timeoutMs * kTimeoutsInAll);
    // Only the first reason is kept; abort() then ends the reply, whose finished signal quits the
    // loop.
    const auto stop = [&](const QString &why) {
        if (failure.isEmpty())
            failure = why;
        reply->abort();
    };
    const auto take = [&] {
        // Never more than one byte past the limit is held.
        result.body += reply->read(m_maxBytes + 1 - result.body.size());
        if (result.body.size() > m_maxBytes)
            stop(tooLargeText(m_maxBytes));
    };

    connect(&quiet, &QTimer::timeout, reply, [&] { stop(timeOutText(m_timeoutMs)); });
    connect(&whole, &QTimer::timeout, reply, [&] { stop(timeOutText(m_timeoutMs * kTimeoutsInAll)); });
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [&] {
        quiet.start();
        Q_EMIT connecting();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [&] {
        quiet.start();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length above the limit fails before any body arrives.
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            stop(tooLargeText(m_maxBytes));
    });
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        quiet.start();
        take();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [&](qint64 received, qint64) {
        if (received > 0)
            Q_EMIT progressed();
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    quiet.start();
    whole.start();
    // A reply already finished has emitted finished before the connection above, so exec would
    // only end on a timer.
    if (!reply->isFinished())
        loop.exec();

    // Bytes still unread when finished arrives are taken here, and may trip the size limit too.
    if (failure.isEmpty() && reply->error() == QNetworkReply::NoError)
        take();
    if (!failure.isEmpty())
        result.error = failure;
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    result.ok = result.error.isEmpty();
    // A failed fetch never returns a partial body.
    if (!result.ok)
        result.body.clear();
    m_reply = nullptr;
    // The handlers above refer to this frame; none may run after it.
    disconnect(reply, nullptr, this, nullptr);
    // The reply is freed once control returns to the event loop, not inside this call.
    reply->deleteLater();
    if (!result.ok)
        Q_EMIT failed(result.error);
    return result;
}

void HttpFetch::abort()
{
    // No reason of get()'s own is set, so get() then reports the reply's own error text.
    if (m_reply)
        m_reply->abort();
}

} // namespace tarnwell
