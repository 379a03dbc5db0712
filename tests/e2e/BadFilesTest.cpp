// The player's data is damaged or cannot be written, or a file of the package is broken.
#include "engine/base/Files.h"
#include "game/app/App.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/view/FishHallLayer.h"
#include "game/hall/view/RoomHallLayer.h"
#include "tests/e2e/harness/SocialTest.h"
#include "tests/support/Disk.h"

namespace e2e {
namespace {

// Starts with bytes that cannot occur in UTF-8, so it is neither valid JSON nor a database.
constexpr char kRubbish[] = "\xff\xfe{<rubbish, and enough of it to be taken for the header of a database";

class BadFiles : public SocialTest {
protected:
    // A full pass through the table: sit down, win gold, compare it with the server's figure and
    // leave. Tests use it as proof that the game still works.
    void playARound()
    {
        sitDown();
        catchFish(spawn(9));
        expectGoldAsOnServer();
        leaveTable();
    }
};

TEST_F(BadFiles, DamagedDataIsSetAsideAndTheFriendsComeBack)
{
    for (const char* file : {"settings.json", "machine-code", "device.key", "fishing.db"})
        data.write(file, kRubbish);
    // This is SQLite's own message for such a file.
    log.allow("file is not a database");
    logIn();
    // Four files are damaged, but two such errors are expected. The settings and the database must
    // also survive under a new name, with their contents untouched.
    EXPECT_EQ(log.takeErrors("cannot be read"), 2);
    EXPECT_EQ(engine::files::read(data / "settings.json.broken"), kRubbish);
    EXPECT_EQ(engine::files::read(data / "fishing.db.broken"), kRubbish);

    befriend("ann", "Annie");
    tap("friendBtn");
    waitForText("Annie");
    // The database was replaced by a new one, so this friend can only have been stored after the
    // damage.
    EXPECT_THAT(storedFriends(), testing::ElementsAre("ann"));
}

TEST_F(BadFiles, WithADamagedKeyTheRememberedPasswordCountsAsWrong)
{
    constexpr int kWrongPassword = 3018;
    // The account has to exist on the server, so that the refusal is about the password and not
    // the name.
    server().call([](server::World& world) { world.createAccount("ann", "Annie", "digest"); });
    rememberAccount("ann", "secret");
    // The order matters: the password is first remembered with a good key, and the key is ruined
    // afterwards.
    data.write("device.key", kRubbish);
    launch();
    waitUntil([] { return !boxText().empty(); });
    EXPECT_EQ(boxText(), app::globalData().getErrorText(kWrongPassword));

    // The damage must not last: a password set now can be read back.
    stored_account::setPassword("secret");
    EXPECT_EQ(stored_account::password(), "secret");
}

TEST_F(BadFiles, TheGameIsPlayableFromAReadOnlyDataFolder)
{
    const test::ReadOnlyFolder readOnly(data.path());
    log.allow("openDB");
    playARound();
    EXPECT_GT(log.takeErrors("settings.json: Permission denied"), 0);
    // Takes the other errors that mention the folder. Their number does not matter, so the result
    // is not checked.
    log.takeErrors(data.path().string());
}

TEST_F(BadFiles, TheGameIsPlayableOnAFullDiskAndLeavesNoScraps)
{
    startServer();
    // Written while there is still room. A save that truncated the old file before failing would
    // lose this text.
    const std::string settings = data.write("settings.json", R"({"mine": "kept"})");
    {
        // The scope ends the shortage before the files are inspected.
        const test::FullDisk full;
        playARound();
    }
    log.allow("errMsg");
    EXPECT_GT(log.takeErrors("cannot write"), 0);
    EXPECT_EQ(engine::files::read(settings), R"({"mine": "kept"})");
    // A failed save must not leave a temporary or half-written file beside these two.
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
        EXPECT_THAT(file.path().filename(), testing::AnyOf("settings.json", "fishing.db"));
}

TEST_F(BadFiles, ADialogWithABrokenLayoutStaysShutAndTheLogNamesTheFile)
{
    const std::pair<const char*, std::string> dialogs[] = {
        {"shopmallBtn", "module/Shopmall.json"},    {"signinBtn", "module/Signin.json"},
        {"friendBtn", "module/FriendList.json"},    {"messageBtn", "module/UIMessageDialog.json"},
        {"userBtn", "module/UIUserInfoPanel.json"},
    };
    log.allow("=nullptr");
    log.allow("=false");
    logIn();
    for (const auto& [button, layout] : dialogs) {
        package.write(layout, kRubbish);
        tap(button);
        runFor(0.5);
        // The error has to name this very layout, so one dialog's message cannot stand in for
        // another's.
        EXPECT_GT(log.takeErrors("broken layout " + layout), 0) << layout;
    }
    openRoomList(); // nothing unseen is left in the way
}

TEST_F(BadFiles, ATableThatCouldNotReadItsFilesStartsAfreshNextTime)
{
    constexpr char kFile[] = "FriendsChat/emoji/emoji.xml";
    log.allow("=false");
    // The room list is opened while the package is still whole. The broken file is then met on the
    // way to the table.
    openRoomList();
    package.write(kFile, kRubbish);
    chooseRoom();
    EXPECT_EQ(log.takeErrors(kFile), 1);
    // Loading failed before the game asked the room server for anything.
    EXPECT_EQ(requestCount(room_msg::VerifyReq), 0);

    package.write(kFile, *engine::files::read((test::packageFolder() / kFile).string()));
    // With the file restored, the same process must load it anew and not go on with the failed
    // attempt.
    playARound();
}

} // namespace
} // namespace e2e
