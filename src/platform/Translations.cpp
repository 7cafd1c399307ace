#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarnwell {

namespace {

bool install(QCoreApplication &application, const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void installTranslations(QCoreApplication &application)
{
    install(application, QLocale(), QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Without a catalogue for the system's language (or with none set, as on a bare
    // server) the texts stay English, and English still needs its plural forms.
    const QString messages = QStringLiteral(":/i18n");
    if (!install(application, QLocale(), QStringLiteral("tarnwell"), messages))
        install(application, QLocale(QLocale::English), QStringLiteral("tarnwell"), messages);
}

} // namespace tarnwell
