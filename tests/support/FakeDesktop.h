#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace tarnwell::test {

class ScopedEnvironment;

// A desktop user's home for the tests of mail program detection and account import:
// HOME, the XDG folders and PATH point into `root` while it lives, so that neither
// the developer's own settings nor the machine's programs are seen. PATH holds the
// home's bin folder and the system folders that xdg-mime needs for its tools.
class FakeDesktop
{
public:
    explicit FakeDesktop(const QString &root);
    ~FakeDesktop();

    QString home() const { return m_root + QStringLiteral("/home"); }
    QString bin() const { return m_root + QStringLiteral("/bin"); }
    QString dataHome() const { return home() + QStringLiteral("/.local/share"); }
    QString configHome() const { return home() + QStringLiteral("/.config"); }

    // A file under the home ("relative" from it), folders made as needed.
    void write(const QString &relative, const QByteArray &bytes) const;
    // An executable that does nothing, in the bin folder on PATH; its full path.
    QString addProgram(const QString &name) const;
    // A desktop entry in the user's applications folder.
    void addDesktopEntry(const QString &id, const QByteArray &exec) const;
    // The user's default handler of mailto: links.
    void setMailtoDefault(const QByteArray &ids) const;

private:
    QString m_root;
    std::vector<std::unique_ptr<ScopedEnvironment>> m_environment;
};

// A known mail program in the machine's own program folders would be found after
// the home's; such a machine cannot show that nothing is found.
bool systemHasKnownMailProgram();

} // namespace tarnwell::test
