#include "PasswordInput.h"

#include <QFile>

#include <termios.h>
#include <unistd.h>

namespace tarnwell {

namespace {

// Turns the terminal's echo off for its lifetime; does nothing when stdin is no terminal.
class HiddenInput
{
public:
    HiddenInput()
    {
        if (tcgetattr(STDIN_FILENO, &m_saved) != 0)
            return;
        termios hidden = m_saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) == 0;
    }
    ~HiddenInput()
    {
        if (m_active)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    HiddenInput(const HiddenInput &) = delete;
    HiddenInput &operator=(const HiddenInput &) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

QByteArray readLine()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    return in.readLine();
}

} // namespace

QString readPassword(QTextStream &prompt)
{
    QByteArray line;
    if (isatty(STDIN_FILENO)) {
        HiddenInput hidden;
        prompt << "Password: ";
        prompt.flush();
        line = readLine();
        prompt << "\n"; // the Enter the terminal did not echo
        prompt.flush();
    } else {
        line = readLine();
    }
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace tarnwell
