/*
 * Owns and starts the classifier's three optional checks. The constructor links the non-ASCII and
 * domain checks to the options, resolver and caches. start() picks the resolver's MX source and
 * builds the spell checker and spelling check; until it runs, optionalChecks() hands out a null
 * spelling check.
 */
#include "MessageChecks.h"

#include "classify/rules/DataFile.h"
#include "classify/rules/IniDocument.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "demo/DemoDomains.h"
#include "demo/DemoHome.h"
#include "platform/DataFolder.h"
#include "platform/dns/MxSourceChoice.h"

namespace tarnwell {

MessageChecks::MessageChecks(SpamOptions &options)
    : m_options(options), m_resolver(nullptr), m_nonAscii(options), m_domain(options, m_resolver, m_caches)
{
}

QString MessageChecks::nameServerSetting(const DataFolder &folder)
{
    // Any read status but Ok, or no [Known] NameServer key, gives an empty string.
    const DataFile::Read read = DataFile::read(folder.file(spamOptionsFileName()), DataFile::kMaxBytes);
    if (read.status != DataFile::Status::Ok)
        return {};
    return QString::fromUtf8(IniDocument::parse(read.bytes).value("Known", "NameServer").value_or(QByteArray()));
}

void MessageChecks::start(const DataFolder &folder, std::function<void(const QString &)> notice)
{
    // The demo's domains are made up: they are answered from its own table.
    m_resolver.setSource(DemoHome::isDemoHome(folder) ? DemoDomains::mxSource()
                                                      : mxSourceFor(nameServerSetting(folder)));
    // notice is copied here and moved into the spelling check last, so both keep it.
    m_domain.setNotice(notice);

    // The custom dictionary file lives in the data folder.
    m_speller = std::make_unique<HunspellChecker>(HunspellChecker::defaultDictionary(),
                                                  folder.file(QString::fromLatin1(HunspellChecker::kCustomFile)));
    m_spelling = std::make_unique<SubjectSpellingCheck>(m_options, *m_speller);
    // An unloaded dictionary does not stop the check: every word passes, and the notice tells why.
    if (!m_speller->isLoaded())
        m_spelling->setUnloadedNotice(m_speller->loadError() + QStringLiteral(": every word counts as spelled right"),
                                      std::move(notice));
}

OptionalChecks MessageChecks::optionalChecks()
{
    return {&m_nonAscii, &m_domain, m_spelling.get()};
}

} // namespace tarnwell
