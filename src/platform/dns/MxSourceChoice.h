#pragma once

#include "MxAnswerSource.h"

#include <QString>

#include <memory>

namespace tarnwell {

// The answer source for the name server setting ("[Known] NameServer=" in
// tarnwell.ini: an address, optionally ":port"): the system's name servers (10 s per lookup)
// when it is empty, else the fixed one (60 s per lookup). A setting that is not an
// address gives a source that answers every question with that complaint.
std::unique_ptr<MxAnswerSource> mxSourceFor(const QString &setting);

constexpr int kSystemLookupTimeOutMs = 10000;
constexpr int kFixedLookupTimeOutMs = 60000;

} // namespace tarnwell
