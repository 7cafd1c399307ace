/*
 * Checks how CheckFailureMessage words each Pop3FailureKind. A canceled failure passes its text
 * through unchanged. A network failure quotes the text and names the server. A server failure
 * quotes the reply and names the user. All cases share one server and one user, and PrintTo makes
 * gtest show each case by its name.
 */
#include "mail/CheckFailureMessage.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarnwell {

namespace {

struct FailureCase
{
    const char *name;
    Pop3FailureKind kind;
    const char *text;
    const char *message;
};

// Without this overload, gtest would print the struct as raw bytes in failure output and parameter
// listings.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class CheckFailureMessageTest : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(CheckFailureMessageTest, WordsTheFailureByItsKind)
{
    const FailureCase &c = GetParam();
    // The server and user are fixed, so each expected message shows which of the two its kind
    // names.
    const QString message = CheckFailureMessage(Pop3Failure{c.kind, QString::fromUtf8(c.text)},
                                                QStringLiteral("pop.example.com:110"), QStringLiteral("joe"));
    EXPECT_EQ(message, QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckFailureMessageTest,
    ::testing::Values(
        FailureCase{"Canceled", Pop3FailureKind::Canceled, "Operation has been canceled", "Operation has been canceled"},
        FailureCase{"Network", Pop3FailureKind::Network, "Connection refused",
                    "\"Connection refused\"  Unable to connect to your remote POP Server - \"pop.example.com:110\".  "
                    "Your remote POP server is either unavailable or incorrectly specified.  "
                    "Go to the General Settings screen to correct the POP server."},
        FailureCase{"Server", Pop3FailureKind::Server, "-ERR [AUTH] Authentication failed.",
                    "\"-ERR [AUTH] Authentication failed.\"  Unable to connect to your mailbox - \"joe\".  "
                    "Either your UserName/Mailbox or Password is incorrect.  "
                    "Go to the General Settings screen to correct your mailbox or password."},
        // A server reply that happens to say "canceled" is still a mailbox problem.
        FailureCase{"ServerReplyMentioningCanceled", Pop3FailureKind::Server, "-ERR account canceled",
                    "\"-ERR account canceled\"  Unable to connect to your mailbox - \"joe\".  "
                    "Either your UserName/Mailbox or Password is incorrect.  "
                    "Go to the General Settings screen to correct your mailbox or password."}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

} // namespace

} // namespace tarnwell
