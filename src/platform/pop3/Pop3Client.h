#pragma once

#include "platform/pop3/HeaderEntry.h"
#include "platform/pop3/Pop3Failure.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <memory>

namespace tarnwell {

class CertificatePins;
class DialUpConnector;
class MessageKeeper;

// The POP3 client the mail commands share. Every operation is synchronous for its
// caller but runs a local event loop while it waits, so the window, the Cancel
// buttons and other commands keep working; its events are Qt signals, in order.
//
// The server text chooses the transport: "pop3s://host[:port]" or port 995 is TLS
// from the first byte, "pop3://host[:port]" is plain text only, a bare "host" or
// "host:port" upgrades with STLS when the server offers it. Certificates must verify
// against the system's CAs or those of the PEM file named by TARNWELL_CA_FILE.
//
// Events: ListHeaders raises sessionOpened (when it connects), listingStarted, one
// headerListed per message in server order as its header arrives, sessionClosing and
// sessionClosed (unless KeepConnected), listingEnded. ExecuteFlagged raises sessionOpened (when
// it connects), transferStarted, per flagged entry in index order retrievalStarted,
// messageReceived, retrievalEnded and/or deletionSent, then transferEnded, sessionClosing,
// sessionClosed. A failure ends the connection at once (no QUIT, so the server forgets
// the session's deletions); a cancel raises canceled; every failure but a "-ERR"
// reply raises errorOccurred with its text.
//
// ExecuteFlagged in a session other than the listing's finds each flagged entry
// again by its UIDL (or, without one, by its size and exact header, fetched with
// TOP n 0). A message flagged for deletion that is not found for sure is skipped
// (messageSkipped) and the others are deleted; a message to download that is gone fails
// the call. With a MessageKeeper each message is downloaded (RETR) and handed to
// it before its DELE goes out, in the same pipeline; one it cannot keep stops the
// call with nothing deleted. What a successful call deleted, the server committed
// (its +OK to QUIT): lastDeletions() tells which entries.
//
// The client must outlive its calls: do not destroy it from an event handler.
class Pop3Client : public QObject
{
    Q_OBJECT
public:
    explicit Pop3Client(QObject *parent = nullptr);
    ~Pop3Client() override;

    // Settings.
    void setServer(const QString &server);
    QString server() const;
    void setUserName(const QString &userName);
    QString userName() const;
    void setPassword(const QString &password);
    QString password() const;
    void setDefaultPort(quint16 port);       // 110
    quint16 defaultPort() const;
    void setTimeOut(int seconds);            // 2400; 0 waits for ever
    int timeOut() const;
    void setMessageDirectory(const QString &folder);
    QString messageDirectory() const;
    void setKeepConnected(bool keep);
    bool keepConnected() const;
    void setDialUp(DialUpConnector *connector); // nullptr detaches
    // Who keeps a copy of each message before it is deleted (nullptr: nobody).
    void setMessageKeeper(MessageKeeper *keeper);

    // Certificates the user trusted for a server although they do not verify
    // (nullptr: none).
    void setCertificatePins(CertificatePins *pins);
    // Asked when a server's certificate does not verify and is not pinned (or a
    // pinned one changed): true trusts it, pins it and the operation goes on with
    // a new connection. Without one (unattended checks, the command line) the
    // operation fails with a text that names `tarnwell-cli trust`.
    struct UntrustedCertificate
    {
        QSslCertificate certificate;
        QString server;  // "host:port"
        QString reason;  // the failure text
        bool changed;    // another certificate was trusted for this server before
    };
    using CertificateApprover = std::function<bool(const UntrustedCertificate &)>;
    void setCertificateApprover(CertificateApprover approver);

    // Operations; each returns false on failure, lastFailure() tells why.
    bool ListHeaders();
    void FlagForDeletion(int index);
    void FlagForRetrieval(int index);
    void ClearFlags();
    bool ExecuteFlagged();
    void Cancel();
    bool IsConnected() const;
    void Disconnect();

    const Pop3Failure &lastFailure() const;
    // The header list of the last listing; entry i is server message i+1.
    const QList<HeaderEntry> &headers() const;
    // The number of waiting messages the server reported at login.
    int messageCount() const;

    // The entries flagged for deletion in the last ExecuteFlagged, by index: those
    // deleted (committed when the call succeeded) and those skipped because they
    // were no longer on the server as listed.
    struct Deletions
    {
        QList<int> deleted;
        QList<int> skipped;
    };
    const Deletions &lastDeletions() const;

Q_SIGNALS:
    // Named as what happened; the described event names follow each.
    void sessionOpened();                // OnOpen
    void listingStarted();               // OnUpdatingInfo
    void headerListed(int index);        // OnNextInfoUpdated
    void listingEnded();                 // OnInfoUpdated
    void transferStarted();              // OnTransferringData
    void retrievalStarted(int index);    // OnRetrieving
    void retrievalEnded(int index);      // OnRetrieved
    void messageReceived(int index, const QByteArray &message); // OnUserMessageSave
    void deletionSent(int index);        // OnDeleting
    void messageSkipped(int index);      // OnSkipped
    void transferEnded();                // OnDataTransfered
    void sessionClosing();               // OnClosing
    void sessionClosed();                // OnClosed
    void canceled();                     // OnCancel
    void errorOccurred(const QString &text); // OnError

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace tarnwell
