#pragma once

#include <QString>

#include <memory>

namespace tarnwell {

// The user's keyring: secrets kept by the desktop (a Secret Service on Linux),
// looked up by key within Tarnwell's own service name.
class Keyring
{
public:
    enum class Outcome {
        Done,
        NotFound,   // a read or remove of a key the keyring does not hold
        Unavailable // no keyring, or it refused (locked, access denied, no answer)
    };
    struct Answer
    {
        Outcome outcome = Outcome::Unavailable;
        QString secret; // what a read found
        QString error;  // the keyring's own words, for Unavailable
    };

    virtual ~Keyring() = default;

    // Whether a keyring answers at all; asked once, then remembered.
    virtual bool isAvailable() = 0;
    virtual Answer read(const QString &key) = 0;
    virtual Answer write(const QString &key, const QString &secret) = 0;
    virtual Answer remove(const QString &key) = 0;
};

// The desktop's keyring through QtKeychain, or none where there is no session bus
// (headless machines) or TARNWELL_KEYRING is "none".
std::unique_ptr<Keyring> openUserKeyring();

} // namespace tarnwell
