/*
 * Picks the update folder's base address from three sources in turn and resolves document names
 * against it. locate tries the environment variable, then the ini value, then the maker's folder.
 * It takes the first of the first two that parseBase turns into a valid http or https address with
 * a host.
 */
#include "UpdateAddress.h"

#include "Maker.h"

#include "classify/rules/DataFile.h"
#include "classify/rules/IniDocument.h"
#include "platform/DataFolder.h"

namespace tarnwell {

namespace {
const char kVariable[] = "TARNWELL_UPDATE_URL";
// Size cap handed to DataFile::read for tarnwell.ini; any status other than Ok skips the ini
// source entirely.
constexpr qint64 kMaxIniBytes = 1024 * 1024;
} // namespace

UpdateAddress::UpdateAddress(const QUrl &base) : m_base(base) {}

UpdateAddress UpdateAddress::locate(const DataFolder &folder)
{
    // An unset or unusable variable gives an invalid QUrl here, so control moves on to the ini
    // file.
    const QUrl fromEnvironment = parseBase(qEnvironmentVariable(kVariable));
    if (fromEnvironment.isValid())
        return UpdateAddress(fromEnvironment);

    const DataFile::Read ini = DataFile::read(folder.file(QStringLiteral("tarnwell.ini")), kMaxIniBytes);
    if (ini.status == DataFile::Status::Ok) {
        // When the section or key is absent there is no value, and the maker's folder is used.
        const auto value = IniDocument::parse(ini.bytes).value("Update", "BaseUrl");
        if (value) {
            const QUrl fromIni = parseBase(QString::fromUtf8(*value));
            if (fromIni.isValid())
                return UpdateAddress(fromIni);
        }
    }
    // The last fallback is used as it comes, without passing through parseBase.
    return UpdateAddress(Maker::updateFolder());
}

QUrl UpdateAddress::parseBase(const QString &text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return {};
    // The documents lie in the folder named, so "…/tarnwell" means "…/tarnwell/".
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    // Query and fragment are dropped so that document() resolves names against the bare folder
    // path.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl UpdateAddress::document(const QString &name) const
{
    return m_base.resolved(QUrl(name));
}

} // namespace tarnwell
