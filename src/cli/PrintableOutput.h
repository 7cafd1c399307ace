#pragma once

#include <QFile>
#include <QIODevice>

#include <cstdio>

namespace tarnwell {

// Standard output or standard error of tarnwell-cli. Every control character that
// reaches it, from a header value or a server's error text, is written as U+FFFD,
// so nothing the program prints can steer the terminal. QTextStream hands over whole
// UTF-8 sequences, so a C1 character never arrives split across two writes.
class PrintableOutput final : public QIODevice
{
public:
    explicit PrintableOutput(FILE *stream);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    QFile m_file;
};

} // namespace tarnwell
