#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace tarnwell::test {

// A real server the tests start themselves (dovecot, dnsmasq): a process group of
// its own, so stop() ends it with all its children, and it goes when the test
// program goes, even after a crash. Its standard output and error go to a file.
namespace ServerProcess {

// The child's pid, or 0 with *error set.
pid_t start(const QString &program, const QStringList &arguments, const QString &outputFile, QString *error);
// True (and the child reaped) when it has already exited.
bool hasExited(pid_t pid);
void stop(pid_t pid);

} // namespace ServerProcess

} // namespace tarnwell::test
