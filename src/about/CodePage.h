#pragma once

#include <QByteArrayView>
#include <QString>

namespace tarnwell {

// Bytes of an RTF text in its ANSI code page ("\ansicpg"). Windows-1252 is built in;
// other pages go through the system's converters and fall back to 1252.
class CodePage
{
public:
    explicit CodePage(int number = 1252);
    int number() const { return m_number; }
    QString decode(QByteArrayView bytes) const;

private:
    int m_number;
    QByteArray m_converter; // empty for the built-in 1252
};

} // namespace tarnwell
