/*
 * Checks words against a Hunspell dictionary plus the user's custom word file. The constructor
 * loads the .aff/.dic pair only when both are readable; otherwise it records m_error and leaves
 * m_hunspell null, and isAcceptable then accepts everything. After loading, the custom file's
 * words are added to the dictionary. addCustomWord appends a word to that file and, when a
 * dictionary is loaded, to the checker.
 */
#include "HunspellChecker.h"

#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

#include <hunspell.hxx>

namespace tarnwell {

namespace {

// The dictionary is UTF-8; a word that is not UTF-8 is taken as Latin-1.
std::string utf8Word(QByteArrayView word)
{
    if (word.isValidUtf8())
        return word.toByteArray().toStdString();
    // The Latin-1 fallback maps each byte to one character, so this conversion cannot fail.
    return QString::fromLatin1(word).toUtf8().toStdString();
}

bool isOneWord(QByteArrayView word)
{
    if (word.isEmpty())
        return false;
    for (char c : word) {
        // Any byte at or below space, including tab and control bytes, rejects the word, so "a b"
        // is refused while bytes above 0x7F pass.
        if (static_cast<unsigned char>(c) <= ' ')
            return false;
    }
    return true;
}

} // namespace

HunspellChecker::HunspellChecker(const QString &dictionary, const QString &customFile) : m_customFile(customFile)
{
    const QString aff = dictionary + QStringLiteral(".aff");
    const QString dic = dictionary + QStringLiteral(".dic");
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) {
        m_error = QStringLiteral("The spelling dictionary %1 could not be loaded").arg(dic);
        return;
    }
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    // loadCustomWords uses m_hunspell without a null check, so it runs only after a successful
    // load; on the early return the custom file is neither read nor created.
    loadCustomWords();
}

HunspellChecker::~HunspellChecker() = default;

void HunspellChecker::loadCustomWords()
{
    if (m_customFile.isEmpty())
        return;
    QFile file(m_customFile);
    if (!file.exists()) {
        // Created empty, so the user finds where to put words; the words are the user's.
        if (file.open(QIODevice::WriteOnly)) {
            file.setPermissions(PrivateFiles::kFile);
            file.close();
        }
        return;
    }
    // An unreadable custom file leaves only the main dictionary, and no error is recorded.
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        // trimmed drops the line end and surrounding blanks; blank lines and lines with inner
        // spaces are skipped by isOneWord.
        const QByteArray word = file.readLine().trimmed();
        if (isOneWord(word))
            m_hunspell->add(utf8Word(word));
    }
}

bool HunspellChecker::isAcceptable(QByteArrayView word)
{
    // Words of zero or one byte are accepted without asking, as is every word when no dictionary
    // loaded.
    if (!m_hunspell || word.size() <= 1)
        return true;
    return m_hunspell->spell(utf8Word(word));
}

bool HunspellChecker::addCustomWord(QByteArrayView word)
{
    if (!isOneWord(word) || m_customFile.isEmpty())
        return false;
    QFile file(m_customFile);
    // Existence is checked before open because opening with Append creates the file; only a newly
    // created file gets private permissions.
    const bool created = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    if (created)
        file.setPermissions(PrivateFiles::kFile);
    const QByteArray line = word.toByteArray() + '\n';
    if (file.write(line) != line.size())
        return false;
    // The word reaches the file even without a dictionary, so a checker built later with a loaded
    // dictionary reads it from there.
    if (m_hunspell)
        m_hunspell->add(utf8Word(word));
    return true;
}

} // namespace tarnwell
