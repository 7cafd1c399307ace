#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tarnwell::test {

// A mail program for the launch tests: an executable shell script in a folder of
// the test's home that writes the arguments it was started with, one a line, to a
// file next to itself, and ends.
class FakeMailProgram
{
public:
    // name: the script's file name, which may hold spaces.
    explicit FakeMailProgram(const QString &folder, const QString &name = QStringLiteral("mailer"));

    const QString &path() const { return m_path; }
    // The arguments of the first start, once the script has written them; nothing
    // when it was not started within a generous wait.
    std::optional<QStringList> waitForArguments() const;
    bool wasStarted() const;

private:
    QString m_path;
    QString m_record;
};

} // namespace tarnwell::test
