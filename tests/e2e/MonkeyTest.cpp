// Random input against a lively server. The runs here are short; for a long one, best in a sanitized build:
//
//     FISHING_MONKEY_SEED=7 FISHING_MONKEY_STEPS=20000 tests/e2e-tests --gtest_filter=MonkeyTest.InTheLobby
#include "tests/e2e/harness/Monkey.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/tools/ui/MessageBox.h"
#include "tests/e2e/harness/SocialTest.h"

#include <set>

namespace e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

int fromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class MonkeyTest : public SocialTest {
protected:
    MonkeyTest()
    {
        const server::Rules usual;
        rules.seed = seed;
        rules.population = usual.population / 2;
        rules.maxRobots = usual.maxRobots;
        rules.dropOdds = usual.dropOdds;
        rules.bossInterval = 20s;
        rules.mapInterval = 70s;
        // Soon broke, getting by, or soon too rich for the room.
        rules.startGold = std::array{1'100, 10'000, 99'000}[seed % 3];
        rules.rooms[0].minGold = rules.rooms[0].rate;
        rules.payback = std::array{0.5, 2.0, 10.0}[seed % 3];
        std::rotate(rules.seatOrder.begin(), rules.seatOrder.begin() + seed % 4, rules.seatOrder.end());

        log.allow("pTrace");                   // a catch of a fish that this client never saw
        log.allow("session=nullptr");          // the frame after leaving a table
        log.allow("rankingListLayer=nullptr"); // the list was closed before its answer came
        log.allow("seat_player_info=nullptr"); // an item thrown at a friend who is not at the table
        log.allow("progresstools=nullptr");    // fish pictures that arrive after a table left while loading
    }

    void logInAmongFriends()
    {
        logIn();
        befriend("ann", "Annie");
    }

    void wait(float seconds)
    {
        if (engine::director().isInBackground())
            server().advance(std::chrono::seconds(std::lround(seconds)));
        else
            runFor(seconds);
    }

    /// `between` runs before each step.
    void letLoose(const std::function<void(int step)>& between = [](int) {})
    {
        for (int step = 0; step < steps; ++step) {
            ASSERT_FALSE(engine::director().isQuitting()) << "at step " << step;
            between(step);
            monkey.act();
            // The one question that the monkey does not get to answer.
            if (auto* box = shown<tools::ui::MessageBox>(); box && box->text() == hall::texts().isquitgame)
                box->removeFromParent();
        }
    }

    const int seed = fromEnvironment("FISHING_MONKEY_SEED", 1);
    const int steps = fromEnvironment("FISHING_MONKEY_STEPS", 150);
    Monkey monkey{static_cast<unsigned>(seed), [this](float seconds) { wait(seconds); }};
};

TEST_F(MonkeyTest, InTheLobby)
{
    logInAmongFriends();
    letLoose();
}

TEST_F(MonkeyTest, AtATable)
{
    logInAmongFriends();
    sitDown();
    letLoose();
}

/// Ever other files of the package are cut short or missing. The log may say what it likes.
TEST_F(MonkeyTest, InAPackageThatFallsApart)
{
    constexpr int kStepsPerDamage = 50;
    constexpr int kOneIn = 12;
    log.allow("");
    logInAmongFriends();
    if (seed % 2)
        sitDown();

    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(package.path())) {
        if (entry.is_symlink() && entry.path().parent_path().filename() != "fonts")
            files.insert(entry.path().lexically_relative(package.path()));
    }
    letLoose([&](int step) {
        if (step % kStepsPerDamage != 0)
            return;
        for (const fs::path& file : files) {
            const fs::path whole = test::packageFolder() / file;
            fs::remove(package.path() / file);
            if (monkey.pick(kOneIn) != 0) {
                fs::create_symlink(whole, package.path() / file);
            } else if (monkey.pick(2)) {
                fs::copy_file(whole, package.path() / file);
                fs::resize_file(package.path() / file, monkey.pick(fs::file_size(whole)));
            }
        }
    });
}

} // namespace
} // namespace e2e
