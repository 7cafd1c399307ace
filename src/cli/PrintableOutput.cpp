/*
 * Wraps a stdio stream in an unbuffered QFile that leaves the handle open. Each write is passed
 * through printableUtf8 and flushed at once; a short write or failed flush reports -1.
 */
#include "PrintableOutput.h"

#include "platform/PrintableText.h"

namespace tarnwell {

PrintableOutput::PrintableOutput(FILE *stream)
{
    m_file.open(stream, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    open(QIODevice::WriteOnly);
}

qint64 PrintableOutput::writeData(const char *data, qint64 size)
{
    const QByteArray printable = printableUtf8(QByteArrayView(data, size));
    if (m_file.write(printable) != printable.size() || !m_file.flush())
        return -1;
    return size;
}

} // namespace tarnwell
