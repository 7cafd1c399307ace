#include "DesktopExec.h"

namespace tarnwell {

namespace {

// The codes a launcher replaces by files, addresses, the icon, the name or the
// entry's own path, and the deprecated ones it drops.
bool isFieldCode(QChar c)
{
    return QStringLiteral("fFuUickdDnNvm").contains(c);
}

struct Word
{
    QString text;
    bool hadFieldCode = false;
    bool quoted = false;
};

void finish(Word &word, QStringList &words)
{
    // An empty quoted word ("") is an argument of its own; a word that held only
    // field codes has nothing left to pass.
    if (!word.text.isEmpty() || (word.quoted && !word.hadFieldCode))
        words << word.text;
    word = Word{};
}

} // namespace

QStringList splitDesktopExec(const QString &exec)
{
    QStringList words;
    Word word;
    bool inWord = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (!inQuotes && c.isSpace()) {
            if (inWord)
                finish(word, words);
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            word.quoted = true;
            continue;
        }
        if (inQuotes && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            word.text += exec.at(++i);
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec.at(i + 1);
            if (code == QLatin1Char('%')) {
                word.text += c;
                ++i;
                continue;
            }
            if (isFieldCode(code)) {
                word.hadFieldCode = true;
                ++i;
                continue;
            }
        }
        word.text += c;
    }
    if (inWord)
        finish(word, words);
    return words;
}

} // namespace tarnwell
