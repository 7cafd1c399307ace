// libFuzzer target: the address split together with the encoded-word decoder and the
// header lookup. Whatever the bytes, each part stays within the cut, and text that
// is quoted, commented or encoded never takes the place of the real address.
#include "message/AddressSplit.h"
#include "message/HeaderField.h"

#include <cstdint>
#include <cstdlib>

using namespace tarnwell;

namespace {

const QByteArray kReal = "real@example.invalid";

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkCut(const MailAddress &split)
{
    check(split.address.size() <= 255 && split.name.size() <= 255);
}

// The bytes as the inside of a quoted string or a comment: the closing character
// and the backslash escaped, line breaks (which a header value never holds) dropped.
QByteArray escaped(QByteArray text, char close)
{
    text.replace('\r', "").replace('\n', "");
    QByteArray out;
    for (const char c : text) {
        if (c == '\\' || c == close || (close == ')' && c == '('))
            out += '\\';
        out += c;
    }
    return out;
}

// The bytes as one Q-encoded word: every byte written as =XX.
QByteArray encodedWord(const QByteArray &text)
{
    return "=?utf-8?q?" + text.toHex('=').prepend(text.isEmpty() ? "" : "=").toUpper() + "?=";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The bytes as a header: the lookup and the split of every address field.
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray &name : {QByteArray("From"), QByteArray("To"), QByteArray("Reply-To")}) {
        const MailAddress split = addressField(lines, name);
        checkCut(split);
        check(split.address == splitAddress(unfoldedField(lines, name)).address);
    }

    // The bytes as a display name in front of a real address, in each form a sender
    // may write it: the address found is always the real one.
    const QByteArray forms[] = {
        '"' + escaped(bytes, '"') + "\" <" + kReal + '>',
        '(' + escaped(bytes, ')') + ") <" + kReal + '>',
        encodedWord(bytes) + " <" + kReal + '>',
        kReal + " (" + escaped(bytes, ')') + ')',
        "\"x\" " + encodedWord(bytes) + " (" + escaped(bytes, ')') + ") <" + kReal + '>',
    };
    for (const QByteArray &value : forms) {
        const MailAddress split = splitAddress(value);
        checkCut(split);
        check(split.address == kReal);
    }
    return 0;
}
