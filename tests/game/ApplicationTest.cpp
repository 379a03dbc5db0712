/*
 * Checks the application's background flag, its fit to window shapes and the start of a game. Time
 * is advanced by hand, so the delay of the flag is tested without waiting. For the game starter,
 * callbacks append words to one string, and a single comparison then covers both which of them ran
 * and in what order.
 */
#include "game/app/App.h"
#include "game/app/GameApplication.h"
#include "game/app/Notifications.h"
#include "tests/support/EngineTest.h"

namespace {

using ApplicationTest = test::EngineTest;

TEST_F(ApplicationTest, TheBackgroundFlagClearsHalfASecondAfterTheLastReturn)
{
    GameApplication application(app::device());
    // A reference, so that the expectations below read the flag as it is at that moment.
    const bool& inBackground = app::App::getInstance()->m_inBackground;

    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    test::advance(0.4f);
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    engine::director().replaceScene(engine::Scene::create());
    // This is 0.8 s after the first return but 0.4 s after the second, so the flag must still be
    // set; 0.2 s later it is 0.6 s and the flag must be gone. The scene change in between must not
    // stop the countdown.
    test::advance(0.4f);
    EXPECT_TRUE(inBackground);
    test::advance(0.2f);
    EXPECT_FALSE(inBackground);
}

TEST(ScreenAdaptation, KeepsTheDesignSideThatTheWindowIsShortOf)
{
    // The scale is the ratio of the window's shape to 16:9, the larger over the smaller: 2160 /
    // 1080 = 2 and 2 / (16 / 9) = 1.125.
    const struct {
        engine::Size window;
        app::enAdaptScreen mode;
        float scale;
    } cases[] = {
        {{1920, 1080}, app::enAdaptScreen_fixedWidth, 1.0f},
        {{2160, 1080}, app::enAdaptScreen_fixedHeight, 1.125f},
        {{1024, 768}, app::enAdaptScreen_fixedWidth, 4.0f / 3},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(app::adaptTo(each.window).mode, each.mode);
        EXPECT_FLOAT_EQ(app::adaptTo(each.window).scale, each.scale);
    }
}

class NotingStarter final : public app::IGameStarter {
public:
    using IGameStarter::IGameStarter;
    void unload_game() override {}
    void kickOutGame(enBackSeason) override {}

    std::string notes;

private:
    void _run() override { notes += "run"; }
    bool _init(const std::string&, int, int, const std::string&) override { return true; }
};

TEST(GameStarter, TheFirstKeepsItsIdAndTellsTheLobbyBeforeItRuns)
{
    constexpr int kGameId = 77;
    test::LogCapture log;
    // Static, because the App still holds a pointer to it after the test, and so that the lambdas
    // can use it without a capture.
    static NotingStarter first(kGameId);
    const NotingStarter second(kGameId);
    EXPECT_EQ(log.takeErrors("registerGameStarter(gameId, this))=false"), 1);
    ASSERT_EQ(app::App::getInstance()->getGameStarter(kGameId), &first);

    const auto subscription = engine::observe(app::notify::kWillEnterGame, [] { first.notes += "posted "; });
    // The second init replaces this callback, so "replaced " must not turn up in the notes.
    first.init("", 0, 0, "", {}, [] { first.notes += "replaced "; });
    first.init("", 0, 0, "", {}, [] { first.notes += "ready "; });
    first.init_ok();
    EXPECT_EQ(first.notes, "ready posted run");
}

} // namespace
