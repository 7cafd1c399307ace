// libFuzzer target: the RTF reader of the release notes. Any bytes either read into
// a document or are refused with a reason and leave the document empty; reading the
// same bytes again gives the same text.
#include "about/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

using namespace tarnwell;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text formats reach for fonts; the offscreen platform has them without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    const RtfReader::Result result = RtfReader::read(bytes, document);
    if (!result.ok) {
        check(!result.error.isEmpty());
        check(document.isEmpty());
        return 0;
    }
    QTextDocument again;
    check(RtfReader::read(bytes, again).ok);
    check(again.toRawText() == document.toRawText());
    return 0;
}
