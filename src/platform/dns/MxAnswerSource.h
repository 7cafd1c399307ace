#pragma once

#include "MxAnswer.h"

#include <QByteArray>

#include <functional>

namespace tarnwell {

// Where the MX resolver gets its answers: the system's name server, a fixed one,
// or a table (the demo, tests). ask() returns at once; `done` is called exactly
// once, later, from the event loop (or at once when the source knows the answer
// without asking), unless the source is destroyed first.
class MxAnswerSource
{
public:
    using Done = std::function<void(const MxAnswer &)>;

    virtual ~MxAnswerSource() = default;
    virtual void ask(const QByteArray &domain, Done done) = 0;
};

} // namespace tarnwell
