/*
 * Tests how UpdateAddress::locate picks the folder that update documents are fetched from. It uses
 * the maker's folder by default, a base URL from tarnwell.ini in the home folder over that, and
 * the TARNWELL_UPDATE_URL variable over both. Values that are not a usable web address are
 * ignored, and document() appends a file name to the chosen base.
 */
#include "about/Maker.h"
#include "about/UpdateAddress.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace tarnwell;

class UpdateAddressTest : public test::HomeTest
{
protected:
    // Clears TARNWELL_UPDATE_URL for every test, so a value set in the environment the tests run
    // in cannot change the result.
    test::ScopedEnvironment noVariable = test::ScopedEnvironment::unset("TARNWELL_UPDATE_URL");
};

TEST_F(UpdateAddressTest, TheMakersFolderByDefault)
{
    const UpdateAddress address = UpdateAddress::locate(home.folder());
    EXPECT_EQ(address.base(), Maker::updateFolder());
    EXPECT_TRUE(address.base().host().endsWith(".example"));
    EXPECT_EQ(address.document("ver.txt").toString(), Maker::updateFolder().toString() + "ver.txt");
}

TEST_F(UpdateAddressTest, IniSettingThenEnvironmentWin)
{
    // Section and key match without regard to case, and blanks around = are trimmed. A base with
    // no trailing slash still gets the file name appended after a slash.
    home.write("tarnwell.ini", "[Spam]\r\nMaxSize=5\r\n[update]\r\nbaseurl = http://127.0.0.1:8080/tw\r\n");
    EXPECT_EQ(UpdateAddress::locate(home.folder()).document("note.rtf").toString(),
              "http://127.0.0.1:8080/tw/note.rtf");

    // Set after the ini file was written, the variable still outranks it, and an IPv6 literal with
    // a port is accepted.
    test::ScopedEnvironment variable("TARNWELL_UPDATE_URL", "https://[::1]:8443/a/b/");
    EXPECT_EQ(UpdateAddress::locate(home.folder()).document("update.htm").toString(), "https://[::1]:8443/a/b/update.htm");
}

TEST_F(UpdateAddressTest, AddressesThatAreNoWebFolderAreIgnored)
{
    home.write("tarnwell.ini", "[Update]\r\nBaseUrl=http://127.0.0.1:9/ok/\r\n");
    // Each of these values is refused, so locate falls back to the ini value instead of using the
    // variable.
    for (const char *bad : {"file:///etc/", "ftp://127.0.0.1/", "http://", "not a url", "javascript:alert(1)"}) {
        test::ScopedEnvironment variable("TARNWELL_UPDATE_URL", bad);
        EXPECT_EQ(UpdateAddress::locate(home.folder()).base().toString(), "http://127.0.0.1:9/ok/") << bad;
    }
    // parseBase drops the query and fragment and ends the path with a slash.
    EXPECT_EQ(UpdateAddress::parseBase("http://127.0.0.1/x?q=1#f").toString(), "http://127.0.0.1/x/");
}
