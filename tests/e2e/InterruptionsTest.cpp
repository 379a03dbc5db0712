// What may happen at any moment from the splash to the table: the server dies, the player quits or minimises.
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/UILayer.h"
#include "game/hall/HallNotifications.h"
#include "game/tools/net/Worker.h"
#include "game/tools/ui/WaitNetLayer.h"
#include "server/table/Table.h"
#include "tests/e2e/harness/Books.h"
#include "tests/e2e/harness/TableTest.h"
#include "tests/game/net/Loopback.h"

namespace e2e {
namespace {

using engine::director;

/// The ways to each moment.
class Journey : public TableTest {
public:
    void splash() { launch(); }
    void versionCheck() { startUntil(lobby_msg::VersionCheckReq); }
    void askingForAName() { startUntil(lobby_msg::DeviceUsernameReq); }
    void loggingIn() { startUntil(lobby_msg::LoginReq); }
    void shop() { open("shopmallBtn"); }
    void support() { open("serviceBtn"); }
    // The pause gives the dialog time to open before its field is looked up.
    void typing()
    {
        open("messageBtn");
        runFor(0.5);
        tap(shown<engine::TextField>());
        type("Ahoy");
    }
    void verifying() { enterUntil(room_msg::VerifyReq); }
    void askingForASeat() { enterUntil(room_msg::EnterTableReq); }
    // Enters through the notification and stops as soon as the loading scene exists, so the test
    // begins while loading is still under way.
    void loading()
    {
        openRoomList();
        engine::post(hall::notify::kClickEnterRoom, 0);
        waitUntil([] { return tagged({fish::scene_tag::kLoading}) != nullptr; });
    }
    // Uses the server's default population and payback and exactly two robots. The rules are set
    // before sitting down, and the touch is begun but not ended, so the cannon keeps firing into
    // the test.
    void firing()
    {
        rules.population = server::Rules().population;
        rules.payback = server::Rules().payback;
        rules.minRobots = rules.maxRobots = 2;
        sitDown();
        engine::input().touchBegan(engine::visibleSize().center());
        runFor(2);
    }
    // The map change is started on the server, and one second later the slide is still running.
    void sliding()
    {
        sitDown();
        atTable([](server::Table& table) { table.sea().changeMap(); });
        runFor(1);
    }
    void tableShop()
    {
        sitDown();
        engine::post(fish::notify::kOpenShopMallView);
        settle();
    }
    void leaving()
    {
        sitDown();
        // Has to precede the confirmation: with the request unanswered, the game stays in the
        // middle of leaving.
        ignore(room_msg::QuitReq);
        pressBack();
        runFor(0.5);
        tapOk();
    }

protected:
    /// What the program does after its last frame. The test's process then ends as the program's would, and CTest
    /// looks at its status.
    void quit()
    {
        shutDown();
        // Fails if a network worker is still running after the shutdown.
        EXPECT_TRUE(tools::net::finishWorkers());
    }

private:
    void open(std::string_view button)
    {
        logIn();
        tap(button);
    }
    // The request is ignored before the launch, otherwise its reply could arrive and carry the
    // game past the moment. The wait ends once the server has counted it.
    void startUntil(MessageId request)
    {
        ignore(request);
        launch();
        waitUntil([&] { return requestCount(request) > 0; });
    }
    void enterUntil(MessageId request)
    {
        ignore(request);
        chooseRoom();
        waitUntil([&] { return requestCount(request) > 0; });
    }
};

// The name becomes part of the test's name through PrintTo, so it has to be unique and consist of
// letters and digits.
struct Moment {
    const char* name;
    void (Journey::*reach)();
};

void PrintTo(const Moment& moment, std::ostream* out)
{
    *out << moment.name;
}

const Moment kMoments[] = {
    {"Splash", &Journey::splash},
    {"VersionCheck", &Journey::versionCheck},
    {"AskingForAName", &Journey::askingForAName},
    {"LoggingIn", &Journey::loggingIn},
    {"Shop", &Journey::shop},
    {"Support", &Journey::support},
    {"Typing", &Journey::typing},
    {"Verifying", &Journey::verifying},
    {"AskingForASeat", &Journey::askingForASeat},
    {"Loading", &Journey::loading},
    {"Firing", &Journey::firing},
    {"Sliding", &Journey::sliding},
    {"TableShop", &Journey::tableShop},
    {"Leaving", &Journey::leaving},
};

class AtAnyMoment : public Journey, public testing::WithParamInterface<Moment> {
protected:
    // Brings the game to the moment, so a test body starts right in it.
    void SetUp() override { (this->*GetParam().reach)(); }
};

TEST_P(AtAnyMoment, ADeadServerIsReportedAndThePlayerCanLeave)
{
    log.allow("connect");
    log.allow("net closed");
    log.allow("socket send error");
    stopServer();
    runFor(6); // whatever was under way, and every wait, runs out behind the box

    // The wording depends on whether a connection was lost or could not be made in the first
    // place.
    EXPECT_THAT(boxText(), testing::ContainsRegex("connection to the .* was lost|Cannot reach the game server"));
    EXPECT_FALSE(shown<tools::ui::WaitNetLayer>());
    tapOk();
    // At some moments confirming the box already quits. Elsewhere the player is left in a scene
    // and takes the back key and its question.
    if (!director().isQuitting()) {
        pressBack();
        tapOk();
    }
    EXPECT_TRUE(director().isQuitting());
}

TEST_P(AtAnyMoment, TheWindowCanBeClosed)
{
    quit();
}

// The prefix is left empty, so the tests are told apart by the moment's name at the end.
INSTANTIATE_TEST_SUITE_P(, AtAnyMoment, testing::ValuesIn(kMoments), testing::PrintToStringParamName());

TEST_F(Journey, QuittingDoesNotWaitForAConnectThatHangs)
{
    const test::Endpoint full = test::Endpoint::listening(0);
    // The occupant takes the place in the queue of a socket that accepts nobody here, so the
    // game's connect is neither accepted nor refused.
    const test::Endpoint occupant = test::Endpoint::connectedTo(full);
    stopServer();
    configure("loginPort", std::to_string(full.port()));
    launch();
    waitFor<tools::ui::WaitNetLayer>();
    runFor(1);
    // Makes sure the connect is really hanging. Had it failed at once, quitting would prove
    // nothing.
    ASSERT_TRUE(shown<tools::ui::WaitNetLayer>());
    quit();
}

TEST_F(Journey, TheTableGoesOnAfterMinutesInTheBackground)
{
    // Two minutes pass in the background, so the change falls at about 80 seconds and the next
    // would come at about 160.
    rules.mapInterval = std::chrono::seconds(80); // one change meanwhile, and none soon after: a slide stops all fire
    firing();
    director().setInBackground(true);
    // The server's clock moves while the game is in the background, so it has two minutes of
    // events to catch up with on its return.
    server().advance(std::chrono::minutes(2));
    settle();
    director().setInBackground(false);
    runFor(5);
    // No box means that the connection outlived the pause.
    EXPECT_EQ(boxText(), "");

    const int shots = requestCount(room_msg::ShootBulletReq);
    runFor(1);
    EXPECT_EQ(requestCount(room_msg::ShootBulletReq), shots) << "minimising lifts the finger";
    tap(engine::visibleSize().center());
    // Exactly one more: the tap fires once, and the touch held before the pause does not resume.
    EXPECT_EQ(requestCount(room_msg::ShootBulletReq), shots + 1);
    runFor(3); // each seat's gold catches up with its next shot
    expectGoldAsOnServer();
    leaveTable();
    // Compared after leaving, when no further shot can change the account.
    expectBooksAgree(server().account(kPlayer));
}

} // namespace
} // namespace e2e
