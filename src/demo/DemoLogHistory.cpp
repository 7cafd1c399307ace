/*
 * Writes a generated activity history into the demo log. For each of kDays days before today it
 * logs a few checks with waiting counts, and after some checks a batch of deletion records drawn
 * from a fixed list of junk senders. A private clock is moved to each event's time, so the log
 * stamps lines with those times. The fixed seed makes the history the same for every run on the
 * same day.
 */
#include "DemoLogHistory.h"

#include "DemoHome.h"

#include "activity/ActivityLog.h"
#include "platform/Clock.h"
#include "platform/RegionalFormats.h"

#include <QRandomGenerator>

namespace tarnwell {

namespace {

// The clock the log's stamps are taken from, moved along the history.
class HistoryClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &when) { m_now = when; }

private:
    QDateTime m_now;
};

struct Junk
{
    const char *subject;
    const char *address;
    const char *name;
};

// Sender pool for the generated deletions. The qzxv-rewards.example entry matches DemoDomains'
// made-up domain.
const Junk kJunk[] = {
    {"You have won the lottery", "office@lucky-claims.example", "Claims Office"},
    {"CLAIM YOUR PRIZE NOW", "center@prizecenter.example", "Prize Center"},
    {"Best online casino bonus", "vip@golden-palace.example", "Golden Palace"},
    {"ADV: cheap printer ink", "sales@inkdepot.example", "Ink Depot"},
    {"Luxury watches at low prices", "sales@discount-watches.example", "Watch Store"},
    {"Your account needs attention", "service@promo-blast.example", "Account Services"},
    {"Work from home and earn more", "desk@homeincome.example", "Opportunity Desk"},
    {"Aproved loan for yuo", "apply@quickloans.example", "Loan Center"},
    {"Exclusive member offer inside", "rewards@qzxv-rewards.example", "Member Rewards"},
    {"Feel better every day", "info@healthnews-daily.example", "Health News"},
};

} // namespace

void DemoLogHistory::write(const QString &logPath, const QDateTime &now, const RegionalFormats &formats,
                           UserPrompter &prompter)
{
    HistoryClock clock;
    // The log's path callable always returns `logPath`. The clock is used by reference, so each
    // `set` changes the stamps that follow.
    ActivityLog log({[logPath] { return logPath; }, clock, formats, prompter});
    // A fixed seed: the same history for every demo.
    QRandomGenerator random(20261212);
    const QString user = QString::fromLatin1(DemoHome::kUserName);
    const QString server = QStringLiteral("127.0.0.1");
    const QDate today = now.date();

    // Runs from kDays back to 1, oldest day first, so today itself gets no history.
    for (int day = kDays; day >= 1; --day) {
        const QDate date = today.addDays(-day);
        // bounded(4) gives 0 to 3, so each day has 2 to 5 checks and starts with 0 to 2 waiting
        // messages.
        const int checks = 2 + random.bounded(4);
        int waiting = random.bounded(3);
        for (int c = 0; c < checks; ++c) {
            // Check c falls at hour 8 + 3c or one hour later. With 5 checks, the last (c = 4) is
            // at 20 or 21 o'clock.
            const QTime time(8 + c * 3 + random.bounded(2), random.bounded(60));
            clock.set(QDateTime(date, time));
            waiting += random.bounded(7);
            log.writeCheckLine(waiting, user, server);
            // Deletes 0 to min(waiting, 5) messages, never more than are waiting. With waiting 3
            // it deletes 0 to 3.
            const int junk = random.bounded(qMin(waiting, 5) + 1);
            if (junk == 0)
                continue;
            // Deletions are stamped 60 to 299 seconds after the check.
            clock.set(QDateTime(date, time).addSecs(60 + random.bounded(240)));
            // Deletion records are written between OpenLogFile and CloseLogFile; check lines are
            // written without them.
            log.OpenLogFile();
            for (int k = 0; k < junk; ++k) {
                const Junk &j = kJunk[random.bounded(int(std::size(kJunk)))];
                LogRecords::DeletedMessage message;
                message.server = server;
                message.userName = user;
                message.subject = QString::fromUtf8(j.subject);
                message.senderAddress = QString::fromLatin1(j.address);
                message.realName = QString::fromLatin1(j.name);
                // Sizes range from 1200 to 7199.
                message.size = 1200 + random.bounded(6000);
                // The message date lies 30 to 629 minutes before the deletion time, in the list's
                // date format.
                message.date = formats.listDate(clock.now().addSecs(-60 * (30 + random.bounded(600))));
                log.writeDeletionRecord(message);
            }
            log.CloseLogFile();
            // A second check line records what is left after the deletion.
            waiting -= junk;
            log.writeCheckLine(waiting, user, server);
            // The user reads the rest of the mail in the mail program.
            waiting = 0;
        }
    }
}

} // namespace tarnwell
