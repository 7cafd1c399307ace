/*
 * Builds a throwaway desktop home under a root folder and points HOME, the XDG variables and PATH
 * into it for as long as the object lives. The constructor makes the folders and keeps a
 * ScopedEnvironment for every variable it sets or clears in m_environment, so their lifetime is
 * tied to this object. The write helpers place programs, desktop entries and the mimeapps.list
 * default under that home. systemHasKnownMailProgram searches only the system folders, so a test
 * can tell when the machine's own programs would show through.
 */
#include "FakeDesktop.h"

#include "support/pop3/ScopedEnvironment.h"

#include "platform/mailprogram/KnownMailPrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarnwell::test {

namespace {
// These are the same folders appended to PATH in the constructor and searched by
// systemHasKnownMailProgram.
const QStringList kSystemPath{QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
}

FakeDesktop::FakeDesktop(const QString &root) : m_root(root)
{
    QDir().mkpath(bin());
    QDir().mkpath(dataHome() + QStringLiteral("/applications"));
    QDir().mkpath(configHome());
    const auto set = [this](const char *name, const QString &value) {
        m_environment.push_back(std::make_unique<ScopedEnvironment>(name, QFile::encodeName(value)));
    };
    set("HOME", home());
    set("XDG_CONFIG_HOME", configHome());
    set("XDG_DATA_HOME", dataHome());
    set("XDG_DATA_DIRS", m_root + QStringLiteral("/share"));
    set("XDG_CONFIG_DIRS", m_root + QStringLiteral("/etc-xdg"));
    set("PATH", (QStringList{bin()} + kSystemPath).join(QLatin1Char(':')));
    // These desktop session variables are held unset alongside the others, so whatever session the
    // tests run under is not visible.
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        m_environment.push_back(std::make_unique<ScopedEnvironment>(ScopedEnvironment::unset(name)));
}

// The destructor is defined here because ScopedEnvironment is only forward-declared in the header,
// and the unique_ptr destructors need the complete type.
FakeDesktop::~FakeDesktop() = default;

void FakeDesktop::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = QDir(home()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // If the file cannot be opened, nothing is written and nothing is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString FakeDesktop::addProgram(const QString &name) const
{
    const QString path = QDir(bin()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // The file is closed first so the content is flushed before the owner-only rwx mode (0700) is
    // set.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void FakeDesktop::addDesktopEntry(const QString &id, const QByteArray &exec) const
{
    // The path is dataHome()/applications, the folder the constructor made.
    write(QStringLiteral(".local/share/applications/") + id,
          "[Desktop Entry]\nType=Application\nName=Mail\nName[de]=Post\nExec=" + exec + "\n");
}

void FakeDesktop::setMailtoDefault(const QByteArray &ids) const
{
    write(QStringLiteral(".config/mimeapps.list"), "[Default Applications]\nx-scheme-handler/mailto=" + ids + "\n");
}

bool systemHasKnownMailProgram()
{
    for (const KnownMailProgram &program : knownMailPrograms())
        if (!QStandardPaths::findExecutable(program.executable, kSystemPath).isEmpty())
            return true;
    return false;
}

} // namespace tarnwell::test
