/*
 * Tests the mailto link built for recommending the program. Whatever recipient text is given
 * becomes only the link's path. The fixed subject and body travel in a query of exactly two
 * fields, with their CR LF line breaks percent-encoded.
 */
#include "about/RecommendLink.h"

#include "support/PrintTo.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tarnwell;

TEST(RecommendLinkTest, PlainAddress)
{
    const QUrl link = recommendLink("friend@example.org");
    const QByteArray encoded = link.toEncoded();
    // Comparing the encoded bytes pins the exact percent-encoding: spaces as %20, square brackets
    // as %5B and %5D, and CR LF as %0D%0A.
    EXPECT_TRUE(encoded.startsWith("mailto:friend@example.org?subject=Software%20recommendation&body=Dear%20%5Bname%20of%20friend%5D%2C%0D%0A%0D%0AHere%20is%20a%20great%20software%20product%20called%20Tarnwell%20that%20I%20want%20to%20share%20with%20you.%20%0D%0A%0D%0A"))
        << encoded.constData();
    EXPECT_TRUE(encoded.endsWith("%0D%0A")) << encoded.constData();
    EXPECT_EQ(link.scheme(), "mailto");
    EXPECT_EQ(link.path(), "friend@example.org");
}

TEST(RecommendLinkTest, SpecialCharactersStayInTheAddress)
{
    // This address holds query, header and fragment characters plus a raw CR LF. Each of them must
    // stay inside the path instead of adding recipients, fields or a fragment.
    const QString address = "eve@example.org?cc=all@corp.example&bcc=x@y.example&body=spam%0D%0ABcc: z#frag\r\nTo: w";
    const QUrl link = recommendLink(address);
    ASSERT_TRUE(link.isValid()) << qPrintable(link.errorString());
    // The whole text is the address; the query keeps exactly the two fields of the link.
    EXPECT_EQ(link.path(QUrl::FullyDecoded), address);
    EXPECT_EQ(link.fragment(), "");
    const QUrlQuery query(link);
    // Exactly two items shows that nothing from the address leaked into the query.
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Software recommendation");
    EXPECT_TRUE(query.queryItemValue("body", QUrl::FullyDecoded).startsWith("Dear [name of friend],\r\n\r\n"));
    const QByteArray encoded = link.toEncoded();
    // In the path, ?, =, &, %, #, :, blanks and the line break are encoded while @ stays literal.
    // The real query begins only at the first unencoded question mark.
    EXPECT_TRUE(encoded.startsWith("mailto:eve@example.org%3Fcc%3Dall@corp.example%26bcc%3Dx@y.example%26body%3Dspam%250D%250ABcc%3A%20z%23frag%0D%0ATo%3A%20w?subject="))
        << encoded.constData();
}
