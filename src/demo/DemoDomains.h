#pragma once

#include <QByteArray>

#include <memory>

namespace tarnwell {

class MxAnswerSource;

// The demo's own name server: every sender domain of the demo mail exists except
// the one a spammer made up; nothing is ever asked of the network.
namespace DemoDomains {

inline constexpr const char *kMadeUpDomain = "qzxv-rewards.example";

std::unique_ptr<MxAnswerSource> mxSource();

} // namespace DemoDomains

} // namespace tarnwell
