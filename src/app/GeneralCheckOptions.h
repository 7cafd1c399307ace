#pragma once

#include "accounts/GeneralOptions.h"
#include "mail/CheckOptions.h"

namespace tarnwell {

// The check run's view of the general options' working copy.
class GeneralCheckOptions final : public CheckOptions
{
public:
    explicit GeneralCheckOptions(const GeneralOptions &options) : m_options(options) {}

    bool automaticChecking() const override { return m_options.automatic; }
    bool exitWhenNoMail() const override { return m_options.exit; }

private:
    const GeneralOptions &m_options;
};

} // namespace tarnwell
