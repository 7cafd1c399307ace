#include "platform/mailprogram/DesktopExec.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

struct ExecCase
{
    const char *exec;
    QStringList words;
};

class DesktopExecTest : public ::testing::TestWithParam<ExecCase>
{};

TEST_P(DesktopExecTest, SplitsAndDropsFieldCodes)
{
    EXPECT_EQ(splitDesktopExec(QString::fromUtf8(GetParam().exec)), GetParam().words) << GetParam().exec;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopExecTest,
    ::testing::Values(ExecCase{"thunderbird %u", {"thunderbird"}},
                      ExecCase{"/usr/bin/thunderbird -compose %U", {"/usr/bin/thunderbird", "-compose"}},
                      ExecCase{"evolution %U --component=mail", {"evolution", "--component=mail"}},
                      ExecCase{"kmail -caption %c --icon %i %F", {"kmail", "-caption", "--icon"}},
                      // A code inside a word goes, the rest of the word stays.
                      ExecCase{"geary --mailto=%u", {"geary", "--mailto="}},
                      ExecCase{"mailer 100%% %d%D%n%N%v%m%k%f", {"mailer", "100%"}},
                      // An unknown code is not a field code.
                      ExecCase{"mailer %z", {"mailer", "%z"}},
                      ExecCase{"\"/opt/My Mail/mailer\" %u", {"/opt/My Mail/mailer"}},
                      ExecCase{"\"/opt/a \\\"quoted\\\" \\\\ name\" x", {"/opt/a \"quoted\" \\ name", "x"}},
                      ExecCase{"mailer \"\" after", {"mailer", "", "after"}},
                      ExecCase{"  mailer \t  -x  ", {"mailer", "-x"}}, ExecCase{"%u", {}}, ExecCase{"", {}},
                      // An unclosed quote takes the rest of the line, a lone % at the end stays.
                      ExecCase{"\"/opt/mail er", {"/opt/mail er"}}, ExecCase{"mailer 50%", {"mailer", "50%"}}));

} // namespace
