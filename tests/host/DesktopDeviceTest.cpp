/*
 * Checks DesktopDevice against real temporary folders: the machine code and the protected
 * passwords are tied to the data folder, and web addresses are filtered before they reach the
 * opener. The fixture passes a lambda as opener that records addresses in `opened`, so no browser
 * starts. A second device on the same folder shows what is kept on disk, and one on `otherData`
 * shows what must differ.
 */
#include "host/desktop/DesktopDevice.h"

#include "tests/support/LogCapture.h"
#include "tests/support/Places.h"

#include <gmock/gmock.h>

namespace {

using desktop::DesktopDevice;
namespace fs = std::filesystem;

class DesktopDeviceTest : public testing::Test {
protected:
    test::LogCapture log;
    test::TempFolder data;
    test::TempFolder otherData;
    std::vector<std::string> opened;
    // Declared last because members are initialised in order: it needs the path of `data`, and its
    // callback writes to `opened`.
    DesktopDevice device{data.path(), [this](const std::string& url) { opened.push_back(url); }};
};

TEST_F(DesktopDeviceTest, TheMachineCodeBelongsToTheDataFolder)
{
    EXPECT_THAT(device.getMachineCode(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(DesktopDevice(data.path()).getMachineCode(), device.getMachineCode());
    EXPECT_NE(DesktopDevice(otherData.path()).getMachineCode(), device.getMachineCode());
}

TEST_F(DesktopDeviceTest, APasswordComesBackOnlyWholeAndWithItsOwnKey)
{
    const std::string stored = device.protect("open sesame");
    EXPECT_NE(device.protect("open sesame"), stored);
    EXPECT_EQ(DesktopDevice(data.path()).unprotect(stored), "open sesame");
    EXPECT_EQ(device.unprotect(device.protect("")), "");
    EXPECT_EQ(fs::status(data / "device.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    std::string tampered = stored;
    // A final '0' becomes '1' and anything else becomes '0', so the copy differs from the original
    // whatever it ended in.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    for (const std::string& damaged :
         {tampered, stored.substr(0, 20), stored + "z", std::string("plain"), std::string()})
        EXPECT_EQ(device.unprotect(damaged), std::nullopt) << damaged;

    DesktopDevice other(otherData.path());
    // Gives the other folder a key of its own, so the refusal below comes from a wrong key and not
    // from a missing one.
    other.protect("makes its key");
    EXPECT_EQ(other.unprotect(stored), std::nullopt);
}

TEST_F(DesktopDeviceTest, AFolderThatCannotBeWrittenGivesACodeButProtectsNothing)
{
    log.allow("gone");
    DesktopDevice homeless(data.write("gone", "a file, not a folder"));
    EXPECT_EQ(homeless.getMachineCode().size(), 32u);
    EXPECT_EQ(homeless.getMachineCode(), homeless.getMachineCode());
    EXPECT_EQ(homeless.protect("secret"), "");
}

TEST_F(DesktopDeviceTest, OnlyWebAddressesReachTheBrowser)
{
    device.openFishHallWeb("http://127.0.0.1/help?a=1&b=2", "Help");
    device.downloadNewApk("HTTPS://127.0.0.1/new.apk");
    for (const char* url :
         {"file:///etc/passwd", "/bin/sh", "--manual", "httpx://a", "http://", "http://a b", "http://a\nb", ""})
        device.downloadNewApk(url);
    EXPECT_THAT(opened, testing::ElementsAre("http://127.0.0.1/help?a=1&b=2", "HTTPS://127.0.0.1/new.apk"));
    EXPECT_EQ(log.takeErrors("not opening"), 8);
}

} // namespace
