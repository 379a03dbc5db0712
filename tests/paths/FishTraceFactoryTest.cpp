/*
 * Pins the paths, kinds and random draws of FishTraceFactory, mostly on an area of 1280 by 720.
 * Most tests describe the draws they want instead of naming a seed: seedFor searches for a
 * matching seed, and spawn and formation pass it to notice, which makes the traces. notice and
 * figure keep the seed in m_seed, from which drawsTaken replays the generator to count what the
 * last call used. pointsOf, kindRuns and samePaths reduce traces to values that compare easily.
 */
#include "game/games/fish/paths/FishTraceFactory.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

using namespace fish;
using testing::ElementsAre;
using Traces = FishTraceFactory::Traces;
using Points = std::vector<std::pair<float, float>>;

namespace {

Points pointsOf(const tagServerFishTrace& trace)
{
    Points points;
    // Only the first InitCount entries of the coordinate arrays belong to the path.
    for (int i = 0; i < trace.InitCount; ++i)
        points.emplace_back(trace.InitX[i], trace.InitY[i]);
    return points;
}

/// Runs of one kind, as (kind, count).
std::vector<std::pair<int, int>> kindRuns(const Traces& traces)
{
    std::vector<std::pair<int, int>> runs;
    for (const tagServerFishTrace& trace : traces) {
        // A kind that returns later opens a new run, so the order is compared too: kinds 19, 3, 3,
        // 1 give (19, 1), (3, 2), (1, 1).
        if (runs.empty() || runs.back().first != trace.FishKind)
            runs.emplace_back(trace.FishKind, 0);
        ++runs.back().second;
    }
    return runs;
}

/// A wish for one draw: its value modulo `range` is `value`.
struct Draw {
    // Any number modulo 1 is 0, so an empty Draw accepts whatever comes and merely skips one draw.
    int range = 1;
    int value = 0;
};

class FishPaths : public testing::Test {
protected:
    /// The first seed whose draws are as wished.
    int seedFor(const std::vector<Draw>& draws)
    {
        // The search has no upper bound, so each wished value must lie below its range. Trying a
        // seed uses up draws, so the caller has to seed again with the result before making
        // anything.
        for (int seed = 0;; ++seed) {
            m_factory.setSeed(seed);
            if (std::all_of(draws.begin(), draws.end(), [&](Draw d) { return m_factory.rand() % d.range == d.value; }))
                return seed;
        }
    }

    // With isQueue set, `kind` carries the number of a formation instead of a fish kind. Either
    // way the seed is kept for drawsTaken.
    Traces notice(int seed, bool isQueue, unsigned category, int kind)
    {
        Traces traces;
        m_seed = seed;
        m_factory.genRandAllFishTrace(traces, seed, isQueue, category, static_cast<enFishKind>(kind));
        return traces;
    }
    Traces spawn(int kind, const std::vector<Draw>& draws) { return notice(seedFor(draws), false, 0, kind); }
    // The first draw decides the side: an even one sends the formation leftwards, an odd one
    // rightwards. Formations that draw nothing ignore the wish.
    Traces formation(int number, bool rightwards) { return notice(seedFor({{2, rightwards}}), true, 3, number); }
    Traces figure(int id)
    {
        Traces traces;
        // MakeSpecialFishes takes no seed, so the factory is seeded here, with a fixed number that
        // drawsTaken can replay.
        m_factory.setSeed(m_seed = 1);
        m_factory.MakeSpecialFishes(traces, static_cast<enSpecialID>(id));
        return traces;
    }

    /// How many draws the last call took.
    int drawsTaken()
    {
        // Takes the factory by value, so looking at the next two numbers does not advance the
        // original. Two numbers are compared because a single one could match by chance at the
        // wrong place.
        const auto nextTwo = [](FishTraceFactory factory) { return std::array{factory.rand(), factory.rand()}; };
        FishTraceFactory replay = m_factory;
        replay.setSeed(m_seed);
        int draws = 0;
        // Starts again from m_seed and steps until both generators are about to give the same
        // numbers. After a call that took three draws this needs three steps, and after one that
        // took none it stops at once.
        for (; nextTwo(replay) != nextTwo(m_factory); ++draws)
            replay.rand();
        return draws;
    }

    std::vector<std::string> m_errors;
    FishTraceFactory m_factory{1280, 720, [this](const char* line) { m_errors.push_back(line); }};
    int m_seed = 0;
};

TEST_F(FishPaths, DrawsAndWeightedKinds)
{
    m_factory.setSeed(1);
    // Braced initialisers are evaluated from left to right, so the array holds the draws in their
    // order.
    EXPECT_THAT((std::array{m_factory.rand(), m_factory.rand(), m_factory.rand()}), ElementsAre(41, 18467, 6334));

    // The tickets sit on the edges of the shares: of 1890, kind 0 owns 0 to 119, kind 1 owns 120
    // to 239, and kind 23 owns the last 80, from 1810 to 1889.
    for (const auto& [ticket, kind] :
         {std::pair{0, 0}, {119, 0}, {120, 1}, {239, 1}, {1809, 22}, {1810, 23}, {1889, 23}}) {
        m_factory.setSeed(seedFor({{1890, ticket}}));
        EXPECT_EQ(m_factory.getFishKind(), kind) << ticket;
    }
}

TEST_F(FishPaths, UnknownNumbersMakeNothingAndDrawNothing)
{
    // 24 is the first number past the known kinds. The same numbers are then tried as formations.
    for (const int kind : {24, -1, INT32_MIN}) {
        EXPECT_TRUE(notice(5, false, 0, kind).empty());
        EXPECT_EQ(drawsTaken(), 0);
        EXPECT_THAT(m_errors.back(),
                    testing::MatchesRegex("\\|\\* error \\*\\| \"<error> CreateFishTrace : [0-9]+ Line error "
                                          "fishkind:" +
                                          std::to_string(kind) + "!!!\""));
        EXPECT_TRUE(notice(5, true, 0, kind).empty());
        EXPECT_EQ(drawsTaken(), 0);
    }
    EXPECT_TRUE(notice(5, false, 4, 1).empty());
    EXPECT_TRUE(figure(10).empty());

    int xs[5], ys[5];
    for (auto [mode, count] : {std::pair{0, 3}, {1, 1}, {1, 4}})
        EXPECT_EQ(m_factory.MakeRandTrace(mode, xs, ys, count), 0);
    // Counts from the seeding in figure(10), so this covers that call as well as the three to
    // MakeRandTrace.
    EXPECT_EQ(drawsTaken(), 0);
}

TEST_F(FishPaths, EveryRecordIsFitForTheFishLayer)
{
    for (int seed = 0; seed < 1200; ++seed) {
        for (int kind = 0; kind < enFishKind_No; ++kind) {
            // The first 900 seeds all test category 0. The other 300 go round the four categories,
            // 75 seeds for each.
            const unsigned category = seed < 900 ? 0 : seed % 4;
            const Traces traces = notice(seed * 7919, false, category, kind);
            ASSERT_FALSE(traces.empty());
            for (const tagServerFishTrace& trace : traces) {
                ASSERT_EQ(trace.FishKind, kind);
                // A curve needs a control point between its ends, a straight path just the two
                // ends.
                ASSERT_GE(trace.InitCount, trace.IsBezier ? 3 : 2);
                ASSERT_EQ(trace.InIsCloud, category == 3);
                ASSERT_EQ(trace.InOrnamentID, category == 1 ? 1 : category == 2 ? 0 : 9);
                ASSERT_TRUE(trace.IsBezier || category == 0 || category == 3);
                // Negative zero equals zero in a comparison, so only the sign bit tells them
                // apart.
                for (const auto& [x, y] : pointsOf(trace))
                    ASSERT_FALSE((x == 0 && std::signbit(x)) || (y == 0 && std::signbit(y))) << "negative zero";
            }
        }
    }
}

TEST_F(FishPaths, QueuedFollowersWaitBehindTheLeaderAndSkipTwoPoints)
{
    const Traces carp = spawn(1, {{4, 3}, {4, 1}, {50, 1}, {21, 9}});
    ASSERT_EQ(carp.size(), 4u);
    // Mirrored values are written as subtractions to keep the rounding of float: 1280 - 1280.0001f
    // is about -0.0001 and not 0.
    EXPECT_EQ(pointsOf(carp[0]), (Points{{0, 600}, {1280 - 1280.0001f, 400}, {1280 - 853.3334f, 0}}));
    // The last follower holds a start 150 outside the left edge twice, then leaves out the
    // leader's first two points and heads for the third.
    EXPECT_EQ(pointsOf(carp[3]), (Points{{-150, 600}, {-150, 600}, {1280 - 853.3334f, 0}}));

    const Traces octopus = spawn(4, {{4, 1}, {4, 0}, {50, 0}, {3, 2}});
    ASSERT_EQ(octopus.size(), 2u);
    EXPECT_EQ(pointsOf(octopus[1]),
              (Points{{853.3334f, 820}, {853.3334f, 820}, {853.3334f, 720}, {640.00006f, 240}, {1280.0001f, 0}}));
}

TEST_F(FishPaths, BorderGroupsLineUpOutsideTheirStart)
{
    const Traces butterflies = spawn(3, {{2, 1}, {12, 1}});
    ASSERT_EQ(butterflies.size(), 7u);
    // The leader is the last of the seven. Its x depends on draws that were not wished for, so it
    // is read back and used to check the others.
    const Points leader = pointsOf(butterflies[6]);
    const float x = leader[0].first;
    EXPECT_THAT(leader, ElementsAre(std::pair{x, -100}, std::pair{640, 360}, testing::_));
    // The neighbour starts 600 further out than the leader, at -700 instead of -100, holds that
    // start twice and then follows all of the leader's points.
    EXPECT_EQ(pointsOf(butterflies[5]), (Points{{x, -700}, {x, -700}, leader[0], leader[1], leader[2]}));

    // From the left border (sector 11), six sectors on, to the right one.
    const Traces turtles = spawn(9, {{10, 0}, {3, 2}, {12, 10}, {}, {}, {}, {2, 1}, {3, 2}});
    ASSERT_EQ(turtles.size(), 3u);
    EXPECT_TRUE(turtles[2].IsBezier);
    EXPECT_EQ(turtles[2].InitX[0], -450);
    // The second and fourth points mirror each other about the middle of the area, so their x
    // values add up to its width.
    EXPECT_EQ(turtles[2].InitX[1] + turtles[2].InitX[3], 1280);
    EXPECT_EQ(turtles[2].InitX[4], 1280);
}

TEST_F(FishPaths, MakersTakeTheirNumberOfDraws)
{
    const auto draws = [&](int kind, const std::vector<Draw>& wishes) {
        spawn(kind, wishes);
        return drawsTaken();
    };
    EXPECT_EQ(draws(0, {{7, 6}, {}, {50, 1}, {21, 9}}), 1 + 3 + 8 * 30);
    // Without wishes seedFor accepts seed 0 at once, so these counts belong to that seed.
    for (const auto& [kind, count] : {std::pair{6, 6}, {7, 3}, {12, 4}, {20, 4}, {23, 4}})
        EXPECT_EQ(draws(kind, {}), count) << kind;
    // The third draw modulo 9 picks the row, and rows differ in how much they draw: row 0 takes
    // seven draws in all, row 8 four.
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(draws(8, {{}, {50, 1}, {9, row}}), (std::array{7, 5, 5, 6, 6, 6, 4, 4, 4}[row])) << row;
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(draws(17, {{}, {5, row}}), (std::array{4, 3, 4, 3, 3}[row])) << row;
    // Formation 0 takes one draw, for its direction. Formations 2 and 5 take none, so they look
    // the same for any seed.
    for (const auto& [number, count] : {std::pair{0, 1}, {2, 0}, {5, 0}, {6, 521}}) {
        formation(number, false);
        EXPECT_EQ(drawsTaken(), count) << number;
    }
}

TEST_F(FishPaths, TheDirectionOfAShiftFollowsTheMirroredStart)
{
    // Mirroring also turns the shift round. A shift of 30 moves the start from 586.67 to 556.67,
    // and in the mirrored case from 693.33 to 723.33, which is 1280 - 556.67.
    EXPECT_EQ(spawn(13, {{4, 0}, {50, 1}, {7, 4}, {350, 30}})[0].InitX[0], 586.6667f - 30);
    EXPECT_EQ(spawn(13, {{4, 1}, {50, 1}, {7, 4}, {350, 30}})[0].InitX[0], (1280 - 586.6667f) + 30);
    EXPECT_EQ(spawn(18, {{4, 0}, {6, 0}, {400, 30}})[0].InitX[0], 30);
    EXPECT_EQ(spawn(18, {{4, 1}, {6, 0}, {400, 30}})[0].InitX[0], 1250);
}

TEST_F(FishPaths, SlidingFormationsStartOutsideAndKeepTheirHeight)
{
    const std::vector<std::pair<int, int>> mantas = {{21, 1}, {17, 5}, {0, 149}};
    // The rosters list runs in the order of creation, so a fish that changes its place fails the
    // test even if the totals stay the same.
    const std::map<int, std::vector<std::pair<int, int>>> rosters = {
        {0, {{19, 1}, {3, 8}, {1, 64}, {6, 26}}},
        {1, {{19, 1}, {9, 2}, {10, 2}, {5, 3}, {8, 2}, {2, 5}, {1, 49}, {0, 40}}},
        {3, {{18, 1}, {9, 2}, {10, 2}, {5, 3}, {8, 2}, {2, 5}, {1, 49}, {0, 40}}},
        {4, {{9, 1}, {10, 1}, {2, 69}, {1, 69}, {0, 80}, {16, 20}}},
        {7, {{21, 1}, {2, 100}, {1, 96}, {0, 95}}},
        {9, mantas},
        {10, mantas},
    };
    for (const auto& [number, roster] : rosters) {
        for (const bool rightwards : {false, true}) {
            SCOPED_TRACE(number);
            const Traces traces = formation(number, rightwards);
            EXPECT_EQ(kindRuns(traces), roster);
            for (const tagServerFishTrace& trace : traces) {
                EXPECT_TRUE(trace.IsRegular);
                EXPECT_TRUE(rightwards ? trace.InitX[0] < 0 : trace.InitX[0] > 1280) << trace.InitX[0];
                // Each path ends on the far edge at the height where it began, so these formations
                // swim level.
                EXPECT_EQ(pointsOf(trace).back(), std::pair(rightwards ? 1280.0f : 0.0f, trace.InitY[0]));
                EXPECT_TRUE(trace.InitY[0] > 0 && trace.InitY[0] < 720) << trace.InitY[0];
            }
        }
    }

    // The raw numbers give 1763.87, well outside the right edge at 1280.
    EXPECT_EQ(pointsOf(formation(0, false)[0]), (Points{{2310 - 546.13336f, 354}, {0, 354}}));
    EXPECT_EQ(pointsOf(formation(0, true)[10]), (Points{{-1030 + 916.26672f, 131}, {1280, 131}}));
    const Traces crown = formation(4, false);
    EXPECT_EQ(crown[0].InitX[0] - crown[1].InitX[0], 82);
    // The first five runs hold 1 + 1 + 69 + 69 + 80 = 220 fish, so index 222 is the third of kind
    // 16. It starts at 1324, 44 outside the right edge.
    EXPECT_EQ(pointsOf(crown[222]), (Points{{2560 - 1206 - 30, 436}, {0, 436}}));
}

TEST_F(FishPaths, OtherFormations)
{
    const Traces haloes = formation(2, false);
    ASSERT_EQ(haloes.size(), 178u);
    EXPECT_EQ(pointsOf(haloes[3]), (Points{{1850, 178}, {0, 178}}));
    // This formation mixes directions: fish 60 comes from the left while fish 3 and 63 come from
    // the right.
    EXPECT_EQ(pointsOf(haloes[60]), (Points{{-649, 323}, {1280, 323}}));
    EXPECT_EQ(pointsOf(haloes[63]), (Points{{1509, 119}, {0, 119}}));

    EXPECT_EQ(formation(5, false).size(), 4u);
    const Traces curtain = formation(6, false);
    ASSERT_EQ(curtain.size(), 282u);
    EXPECT_EQ(pointsOf(curtain[280]), (Points{{3456, 260}, {0, 260}}));
    EXPECT_EQ(formation(8, false).size(), 37u);
    EXPECT_THAT(drawsTaken(), testing::AllOf(testing::Ge(79), testing::Le(84)));
}

// FishKind is left out on purpose, so that different kinds can be compared. Lists of different
// length are unequal.
bool samePaths(Traces a, Traces b)
{
    const auto same = [](const tagServerFishTrace& x, const tagServerFishTrace& y) {
        return pointsOf(x) == pointsOf(y) && x.IsBezier == y.IsBezier && x.IsRegular == y.IsRegular &&
               x.InIsCloud == y.InIsCloud && x.InOrnamentID == y.InOrnamentID;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

TEST_F(FishPaths, KindsAndFormationsThatShareAMakerGetTheSamePaths)
{
    for (const int seed : {3, 77, 1234567, -99}) {
        SCOPED_TRACE(seed);
        for (const auto& [kind, twin] : {std::pair{12, 14}, {13, 15}, {13, 16}, {22, 23}}) {
            EXPECT_TRUE(samePaths(notice(seed, false, 0, kind), notice(seed, false, 0, twin))) << kind << twin;
            // The paths are shared, but the traces must still carry the kind that was asked for.
            EXPECT_EQ(notice(seed, false, 0, twin)[0].FishKind, twin);
        }
        EXPECT_TRUE(samePaths(notice(seed, true, 0, 9), notice(seed, true, 0, 10)));
        Traces first = notice(seed, true, 0, 1), third = notice(seed, true, 0, 3);
        EXPECT_EQ(third[0].FishKind, 18);
        EXPECT_TRUE(samePaths(first, third));
        // The leaders are skipped because they are the one difference: kind 19 in formation 1,
        // kind 18 in formation 3.
        EXPECT_TRUE(std::equal(first.begin() + 1, first.end(), third.begin() + 1, third.end(),
                               [](auto& a, auto& b) { return a.FishKind == b.FishKind; }));

        for (const auto& [category, ornament] : {std::pair{1, enOrnamentKind_Buoy}, {2, enOrnamentKind_Glasses}}) {
            Traces direct;
            // Seeding the same way and calling the maker directly must give the same paths, so
            // choosing the category may not use up a draw before the maker runs.
            m_factory.setSeed(seed);
            const auto maker = ornament == enOrnamentKind_Buoy ? &FishTraceFactory::CreateBuoyFishTrace
                                                               : &FishTraceFactory::CreateGlassesFish;
            std::invoke(maker, m_factory, direct, enFishKind(9));
            EXPECT_TRUE(samePaths(direct, notice(seed, false, category, 9))) << category;
        }
    }

    // The mirror image of the leftward start: 2310 - 546.13 and -1030 + 546.13 add up to 1280.
    EXPECT_EQ(pointsOf(formation(0, true)[0]), (Points{{-1030 + 546.13336f, 354}, {1280, 354}}));
    const Traces crown = formation(4, true);
    // Leftwards these two start 82 apart, so the rightward crown is no plain mirror image.
    EXPECT_EQ(crown[0].InitX[0], crown[1].InitX[0]);
    EXPECT_EQ(pointsOf(figure(0)[0]), (Points{{0, 360}, {1280, 360}}));
}

TEST_F(FishPaths, SpecialFigures)
{
    constexpr size_t sizes[] = {6, 16, 6, 48, 24, 12, 6, 6, 6, 6};
    for (int id = 0; id < enSpecialID_No; ++id) {
        EXPECT_EQ(figure(id).size(), sizes[id]) << id;
        EXPECT_EQ(drawsTaken(), id == 6 || id == 7 || id == 9 ? 2 : 0) << id;
    }
    EXPECT_EQ(pointsOf(figure(0)[3]), (Points{{1320, 360}, {0, 360}}));
    EXPECT_EQ(pointsOf(figure(4)[0]), (Points{{100.717f, 721.027f}, {320.827f, 200.767f}, {634.317f, 869.768f}}));

    // These two are drawn for the design area alone.
    FishTraceFactory small(1000, 600);
    // Neither figure draws anything, as checked above, so `small` needs no seed for the
    // comparison.
    for (const int id : {3, 4}) {
        Traces traces;
        small.MakeSpecialFishes(traces, enSpecialID(id));
        EXPECT_TRUE(samePaths(traces, figure(id))) << id;
    }
}

} // namespace
