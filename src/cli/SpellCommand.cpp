// tarnwell-cli spell WORD...: each word with "ok" or "misspelled", as the subject
// spelling check's spell checker answers it. spell --add WORD... puts words in the
// user's custom dictionary (custom.dic in the data folder).
#include "CliCommand.h"

#include "platform/DataFolder.h"
#include "platform/spell/HunspellChecker.h"

namespace tarnwell {

namespace {

int runSpell(CliContext &context, const QStringList &arguments)
{
    QStringList words = arguments;
    const bool add = words.value(0) == QLatin1String("--add");
    if (add)
        words.removeFirst();
    if (words.isEmpty() || words.at(0).startsWith(QLatin1Char('-')))
        return cliUsage(context, QStringLiteral("spell"));

    HunspellChecker speller(HunspellChecker::defaultDictionary(),
                            context.folder.file(QString::fromLatin1(HunspellChecker::kCustomFile)));
    if (!speller.isLoaded())
        context.err << speller.loadError() << ": every word counts as spelled right\n";
    int result = kCliOk;
    for (const QString &word : words) {
        if (add) {
            if (!speller.addCustomWord(word.toUtf8())) {
                context.err << "Cannot add \"" << word << "\" to the custom dictionary "
                            << context.folder.file(QString::fromLatin1(HunspellChecker::kCustomFile)) << "\n";
                result = kCliFailed;
            }
            continue;
        }
        context.out << word << '\t' << (speller.isAcceptable(word.toUtf8()) ? "ok" : "misspelled") << "\n";
    }
    return result;
}

const CliCommandRegistration registration(
    QStringLiteral("spell"), QStringLiteral("spell [--add] WORD..."), runSpell,
    QStringLiteral("Prints each word with \"ok\" or \"misspelled\", tab-separated, as the subject\n"
                   "spelling check's dictionary (American English and the user's custom.dic)\n"
                   "judges it. With --add the words go into custom.dic instead.\n"));

} // namespace

} // namespace tarnwell
