#pragma once

#include "MessageCheck.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>

namespace tarnwell {

class SpellChecker;
struct SpamOptions;

// The subject spelling check (checkSubjectSpelling): every word of the subject is
// put to the spell checker, then the first rule that holds decides: a misspelled
// last word, at least the chosen count of misspelled words, a single letter at the
// end, digits at the end. Answers are kept per distinct word for the run.
class SubjectSpellingCheck final : public MessageCheck
{
public:
    SubjectSpellingCheck(const SpamOptions &options, SpellChecker &speller);

    // Said once, at the first subject judged, when the dictionary is not loaded.
    void setUnloadedNotice(const QString &text, std::function<void(const QString &)> notice);

    CheckOutcome check(PreparedMessage &message, ReasonList &reasons) override;
    CheckOutcome checkSubjectSpelling(QByteArrayView subject, ReasonList &reasons);

    bool isAcceptable(const QByteArray &word);

private:
    const SpamOptions &m_options;
    SpellChecker &m_speller;
    QHash<QByteArray, bool> m_answers;
    QString m_unloaded;
    std::function<void(const QString &)> m_notice;
};

} // namespace tarnwell
