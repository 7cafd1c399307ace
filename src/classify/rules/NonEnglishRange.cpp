/*
 * Reads and writes the spam options file's "Ascii"/"Range" value on its own. The write keeps every
 * other key in the file as parsed.
 */
#include "NonEnglishRange.h"

#include "DataFile.h"
#include "IniDocument.h"
#include "SpamOptionsFile.h"

namespace tarnwell {

int storedNonEnglishRange(const QString &optionsPath)
{
    return SpamOptionsFile::read(optionsPath).asciiRange;
}

bool storeNonEnglishRange(const QString &optionsPath, int range)
{
    const DataFile::Read file = DataFile::read(optionsPath, DataFile::kMaxBytes);
    // A missing file is parsed from no bytes, so the write creates it. An unreadable or oversized
    // file is left alone and gives false.
    if (file.status != DataFile::Status::Ok && file.status != DataFile::Status::Missing)
        return false;
    IniDocument ini = IniDocument::parse(file.bytes);
    ini.setValue("Ascii", "Range", QByteArray::number(range));
    return DataFile::writeAtomically(optionsPath, ini.serialize());
}

} // namespace tarnwell
