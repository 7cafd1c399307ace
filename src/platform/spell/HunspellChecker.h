#pragma once

#include "SpellChecker.h"

#include <QString>

#include <memory>

class Hunspell;

namespace tarnwell {

// Hunspell with Debian's American English dictionary and the user's custom
// dictionary "custom.dic" (a plain list of words, one a line, created empty).
// One-letter words are always acceptable. When the main dictionary cannot be
// loaded every word is acceptable, and isLoaded() says so.
class HunspellChecker final : public SpellChecker
{
public:
    static QString defaultDictionary() { return QStringLiteral("/usr/share/hunspell/en_US"); }
    static constexpr const char *kCustomFile = "custom.dic";

    // `dictionary` is the path without ".aff"/".dic"; `customFile` may be empty.
    HunspellChecker(const QString &dictionary, const QString &customFile);
    ~HunspellChecker() override;

    bool isLoaded() const { return m_hunspell != nullptr; }
    const QString &loadError() const { return m_error; }

    bool isAcceptable(QByteArrayView word) override;

    // Adds a word to the custom dictionary file and to this checker. False when
    // the word is not one word or the file cannot be written.
    bool addCustomWord(QByteArrayView word);

private:
    void loadCustomWords();

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_customFile;
    QString m_error;
};

} // namespace tarnwell
