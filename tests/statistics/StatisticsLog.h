#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwell::test {

// Activity log lines as the program writes them with English (United States) settings.
QByteArray checkLine(int count, const QString &mailbox, const QString &stamp,
                     const QString &server = "pop.example.net");
QByteArray deletionRecord(const QString &stamp, const QString &mailbox, const QString &sender,
                          const QString &server = "pop.example.net", int size = 1234);

} // namespace tarnwell::test
