// Scripts that once crashed or stalled the game, such as the findings of scripts/fuzz. A row passes when the game
// survives it, also under the sanitizers.
#include "game/games/fish/view/UILayer.h"
#include "game/tools/ui/LoadingResourceLayer.h"
#include "tests/e2e/harness/Screen.h"
#include "tests/fuzz/driver/Driver.h"
#include "tests/fuzz/driver/ServerMessages.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

/// Ample for any frame of an unoptimised build under the sanitizers.
constexpr int kPatienceSeconds = 20;

struct Finding {
    const char* name;
    std::string script;
};

// GoogleTest finds this by its argument's namespace and uses it to show the row by name rather
// than as raw bytes.
void PrintTo(const Finding& finding, std::ostream* out)
{
    *out << finding.name;
}

// Makes one message step with 2000 items, ids 0 to 1999. It stays on a single line, because a line
// break would start a new step.
std::string pileOfDriftingItems()
{
    std::string step = "room AddPropTraceNotify";
    // Each item's init_count of 2 agrees with its two x and two y values.
    for (int id = 0; id < 2000; ++id) {
        step += " prop_trace_notify { prop_id: " + std::to_string(id) +
                " prop_kind: 5 init_count: 2 init_x: [0, 900] init_y: [9, 9] }";
    }
    return step;
}

// A new finding is a new row: the opening line first, then the steps, separated by line breaks.
const Finding kFindings[] = {
    {"PileOfDriftingItems", "from table\n" + pileOfDriftingItems()},
};

class FuzzFindings : public testing::TestWithParam<Finding> {};

// A crash ends the whole process, so the expectation only tells whether the script could still be
// played.
TEST_P(FuzzFindings, AreSurvived)
{
    fuzz::Driver game;
    fuzz::startWatchdog(kPatienceSeconds);
    EXPECT_TRUE(game.play(GetParam().script)) << "the script no longer fits the game";
    game.runOut();
}

// Without a name generator the rows are numbered, as in AreSurvived/0.
INSTANTIATE_TEST_SUITE_P(, FuzzFindings, testing::ValuesIn(kFindings));

// Sends each id from 0 to 255 that serverMessages does not list, on both channels, and expects a
// complaint that nothing handles it.
TEST(FuzzDriver, ReachesTheTableAndKnowsEveryMessageThatHasAHandler)
{
    fuzz::Driver game;
    ASSERT_TRUE(game.play("from table"));
    ASSERT_TRUE(e2e::shown<fish::UILayer>());
    ASSERT_FALSE(e2e::shown<tools::ui::LoadingResourceLayer>());

    test::LogCapture log;
    for (const std::string channel : {"lobby", "room"}) {
        for (int id = 0; id < 256; ++id) {
            const auto isIt = [&](const auto& message) { return message.channel == channel && message.id == id; };
            if (std::any_of(fuzz::serverMessages().begin(), fuzz::serverMessages().end(), isIt))
                continue;
            // Exactly one line has to appear per id. None would mean that a handler exists which
            // the list, and so the fuzzer, does not know.
            game.play("raw " + channel + ' ' + std::to_string(id) + "\nwait 0");
            EXPECT_EQ(log.takeErrors("no handler"), 1) << channel << ' ' << id << " is handled, but never fuzzed";
        }
    }
}

} // namespace
