#pragma once

#include "classify/pipeline/DomainCheck.h"
#include "classify/pipeline/MessageCheck.h"
#include "classify/pipeline/NonEnglishCheck.h"
#include "classify/pipeline/SpellingCheck.h"
#include "platform/dns/MxResolver.h"
#include "platform/spell/HunspellChecker.h"

#include <QString>

#include <functional>
#include <memory>

namespace tarnwell {

class DataFolder;
struct SpamOptions;

// The three checks of the classifier that are not rule tables, with what they own
// for the whole run: the MX resolver and the two domain caches, the spell checker
// with the user's custom dictionary and its word answers. The desktop program and
// tarnwell-cli set them up the same way.
class MessageChecks
{
public:
    explicit MessageChecks(SpamOptions &options);
    MessageChecks(const MessageChecks &) = delete;
    MessageChecks &operator=(const MessageChecks &) = delete;

    // Reads the name server setting of tarnwell.ini (a demo home answers from its own
    // table) and loads the dictionaries.
    // `notice` puts a text in the status bar.
    void start(const DataFolder &folder, std::function<void(const QString &)> notice);

    OptionalChecks optionalChecks();

    MxResolver &resolver() { return m_resolver; }
    DomainCaches &domainCaches() { return m_caches; }
    UnknownDomainCheck &domainCheck() { return m_domain; }
    SubjectSpellingCheck *spellingCheck() { return m_spelling.get(); }
    HunspellChecker *speller() { return m_speller.get(); }

    // "[Known] NameServer=" of tarnwell.ini; empty when unset.
    static QString nameServerSetting(const DataFolder &folder);

private:
    SpamOptions &m_options;
    MxResolver m_resolver;
    DomainCaches m_caches;
    NonAsciiCheck m_nonAscii;
    UnknownDomainCheck m_domain;
    std::unique_ptr<HunspellChecker> m_speller;
    std::unique_ptr<SubjectSpellingCheck> m_spelling;
};

} // namespace tarnwell
