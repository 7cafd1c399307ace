#include "PasswordInput.h"

#include <QFile>

#include <csignal>

#include <termios.h>
#include <unistd.h>

namespace tarnwell {

namespace {

termios g_saved{};

// Ctrl+C at the prompt must not leave the user's terminal without echo.
extern "C" void restoreAndDie(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Turns the terminal's echo off for its lifetime; does nothing when stdin is no terminal.
class HiddenInput
{
public:
    HiddenInput()
    {
        if (tcgetattr(STDIN_FILENO, &g_saved) != 0)
            return;
        termios hidden = g_saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        for (int signal : kSignals)
            std::signal(signal, restoreAndDie);
        m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) == 0;
    }
    ~HiddenInput()
    {
        if (m_active)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
        for (int signal : kSignals)
            std::signal(signal, SIG_DFL);
    }
    HiddenInput(const HiddenInput &) = delete;
    HiddenInput &operator=(const HiddenInput &) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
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
