#pragma once

#include <QByteArrayView>

namespace tarnwell {

// Answers, one word at a time, whether a word is acceptable. Nothing else of a
// spell checker is used: no suggestions, no dialogs.
class SpellChecker
{
public:
    virtual ~SpellChecker() = default;
    virtual bool isAcceptable(QByteArrayView word) = 0;
};

} // namespace tarnwell
