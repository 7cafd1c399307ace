#include "FakeMailProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace tarnwell::test {

namespace {
// The script runs on its own; on a loaded machine it may take a while to start.
constexpr int kWaitMs = 20000;
} // namespace

FakeMailProgram::FakeMailProgram(const QString &folder, const QString &name)
    : m_path(QDir(folder).filePath(name)), m_record(QDir(folder).filePath(name + QStringLiteral(".args")))
{
    QDir().mkpath(folder);
    QFile script(m_path);
    if (!script.open(QIODevice::WriteOnly))
        return;
    // Written to a temporary name and renamed, so a reader never sees half a record.
    const QByteArray record = QFile::encodeName(m_record);
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".tmp'\nmv '" + record + ".tmp' '" + record + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool FakeMailProgram::wasStarted() const
{
    return QFile::exists(m_record);
}

std::optional<QStringList> FakeMailProgram::waitForArguments() const
{
    if (!QTest::qWaitFor([this] { return wasStarted(); }, kWaitMs))
        return std::nullopt;
    QFile file(m_record);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // printf with no arguments still prints one empty line.
    while (!arguments.isEmpty() && arguments.last().isEmpty())
        arguments.removeLast();
    return arguments;
}

} // namespace tarnwell::test
