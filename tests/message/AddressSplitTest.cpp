/*
 * Tests splitting a From value into an address and a display name across angle-bracket, quoted,
 * parenthesised and encoded-word forms, along with broken input, empty input and the 255-byte cut.
 * It checks forms whose display name poses as an address, where the real address must still win.
 * It also tests addressField, which finds the field in folded header lines and splits its unfolded
 * value.
 */
#include "message/AddressSplit.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

// One case: the raw From value and the address and name it must split into.
struct SplitCase
{
    QByteArray from;
    QByteArray address;
    QByteArray name;
};

// Prints at most 40 bytes plus "...", so the long cases keep readable names in test output.
void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << (c.from.size() > 40 ? c.from.left(40) + "..." : c.from).toStdString();
}

class AddressSplitTest : public test::HomeTest, public ::testing::WithParamInterface<SplitCase>
{
};

TEST_P(AddressSplitTest, Splits)
{
    const MailAddress split = splitAddress(GetParam().from);
    EXPECT_EQ(split.address, GetParam().address);
    EXPECT_EQ(split.name, GetParam().name);
}

// 300 bytes, past the 255-byte cut.
const QByteArray k300(300, 'n');

// Only the first bracketed address is taken, and the rest of the text becomes the name: "Jo <a@b>
// <c@d>" keeps both spaces around the removed address. An unclosed bracket gives no address and
// leaves the whole text as the name, while an unclosed parenthesis still yields the address.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressSplitTest,
    ::testing::Values(SplitCase{"John Doe <john@example.com>", "john@example.com", "John Doe"},
                      SplitCase{"\"John Doe\" <john@example.com>", "john@example.com", "John Doe"},
                      SplitCase{"<john@example.com>", "john@example.com", ""},
                      SplitCase{"<john@example.com> trailing name", "john@example.com", "trailing name"},
                      SplitCase{"Jo <a@b> <c@d>", "a@b", "Jo  <c@d>"},
                      SplitCase{"Broken <john@example.com", "", "Broken <john@example.com"},
                      SplitCase{"john@example.com (John Doe)", "john@example.com", "John Doe"},
                      SplitCase{"john@example.com (\"Quoted\")", "john@example.com", "Quoted"},
                      SplitCase{"john@example.com (", "john@example.com", ""},
                      SplitCase{"john@example.com", "john@example.com", ""},
                      SplitCase{"  \"john@example.com\"  ", "john@example.com", ""},
                      SplitCase{"\"\"Twice\"\" <x@y>", "x@y", "Twice"},
                      SplitCase{"", "", ""},
                      SplitCase{k300 + " <" + k300 + "@x>", (k300 + "@x").left(255), k300.left(255)},
                      SplitCase{"=?utf-8?q?J=C3=B6rg_M?= <joerg@x>", "joerg@x", "J\xC3\xB6rg M"},
                      SplitCase{"Bo <under_score@x>", "under_score@x", "Bo"},
                      SplitCase{"=?utf-8?q?bare=40x?=", "bare@x", ""}));

// Forms in which the display name poses as the sender's address: the real address
// must win, and the posing text may only show as the name.
const QByteArray kBoss = "<boss@mycompany.example>";
// The real sender in each forged case; kBoss is the text that poses as an address.
const QByteArray kSpammer = "spammer@evil.example";

// In each case the address stays kSpammer. Encoded words and comments are decoded only after the
// split, so a decoded "<...>" can only ever end up in the name.
INSTANTIATE_TEST_SUITE_P(
    Forged, AddressSplitTest,
    ::testing::Values(
        SplitCase{"=?utf-8?q?=3Cboss=40mycompany.example=3E?= <" + kSpammer + ">", kSpammer, kBoss},
        SplitCase{"=?utf-8?B?" + kBoss.toBase64() + "?= <" + kSpammer + ">", kSpammer, kBoss},
        SplitCase{"\"" + kBoss + "\" <" + kSpammer + ">", kSpammer, kBoss},
        SplitCase{"\"Boss \\\" " + kBoss + "\" <" + kSpammer + ">", kSpammer, "Boss \\\" " + kBoss},
        SplitCase{"(" + kBoss + ") <" + kSpammer + ">", kSpammer, "(" + kBoss + ")"},
        SplitCase{kSpammer + " (=?utf-8?q?=3Cboss=40mycompany.example=3E?=)", kSpammer, kBoss},
        SplitCase{"=?utf-8?q?boss=40mycompany.example_=28Boss=29?= <" + kSpammer + ">", kSpammer,
                  "boss@mycompany.example (Boss)"}));

// A display name longer than the 255-byte cut cannot push the address out: each
// part is cut on its own, after the split.
INSTANTIATE_TEST_SUITE_P(
    LongName, AddressSplitTest,
    ::testing::Values(SplitCase{"\"" + k300 + "\" <" + kSpammer + ">", kSpammer, k300.left(255)},
                      SplitCase{"=?utf-8?B?" + k300.toBase64() + "?= <" + kSpammer + ">", kSpammer, k300.left(255)},
                      SplitCase{kSpammer + " (" + k300 + ")", kSpammer, k300.left(255)}));

// The lookup and the split together, on folded header lines as the server sends them.
class AddressFieldTest : public test::HomeTest
{
};

TEST_F(AddressFieldTest, SplitsTheFoldedValueBeforeDecoding)
{
    const QList<QByteArray> lines = {"Subject: hi", "From: =?utf-8?q?=3Cboss=40mycompany.example=3E?=",
                                     " <spammer@evil.example>", "To: =?utf-8?q?Me?= <me@x>", ""};
    // The From value is folded, so the bracketed address sits on the continuation line and is
    // found only after the lines are joined. The field name matches in any case, and an absent
    // field gives an empty address.
    const MailAddress from = addressField(lines, "from");
    EXPECT_EQ(from.address, "spammer@evil.example");
    EXPECT_EQ(from.name, "<boss@mycompany.example>");
    EXPECT_EQ(addressField(lines, "To").address, "me@x");
    EXPECT_EQ(addressField(lines, "Reply-To").address, "");
}

} // namespace
} // namespace tarnwell
