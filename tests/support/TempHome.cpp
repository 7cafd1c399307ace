/*
 * Points TARNWELL_HOME at a fresh temporary folder and sets TARNWELL_KEYRING to "none" for the
 * object's lifetime. It records whether each variable was set before, and its value, so the
 * destructor can restore it or unset it exactly. file(), write() and read() work on names inside
 * that folder; read() gives an empty array when the file cannot be opened.
 */
#include "TempHome.h"

#include <QFile>

namespace tarnwell::test {

TempHome::TempHome()
{
    // Whether the variable is set is kept apart from its value, because qgetenv returns an empty
    // array both for an unset variable and for one set to empty.
    m_hadPrevious = qEnvironmentVariableIsSet("TARNWELL_HOME");
    m_previous = qgetenv("TARNWELL_HOME");
    qputenv("TARNWELL_HOME", m_dir.path().toUtf8());
    m_hadPreviousKeyring = qEnvironmentVariableIsSet("TARNWELL_KEYRING");
    m_previousKeyring = qgetenv("TARNWELL_KEYRING");
    qputenv("TARNWELL_KEYRING", "none");
}

TempHome::~TempHome()
{
    if (m_hadPrevious)
        qputenv("TARNWELL_HOME", m_previous);
    else
        qunsetenv("TARNWELL_HOME");
    if (m_hadPreviousKeyring)
        qputenv("TARNWELL_KEYRING", m_previousKeyring);
    else
        qunsetenv("TARNWELL_KEYRING");
}

QString TempHome::file(const QString &name) const
{
    return m_dir.filePath(name);
}

void TempHome::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << name.toStdString();
    f.write(bytes);
}

QByteArray TempHome::read(const QString &name) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace tarnwell::test
