/*
 * Tests the parts of the engine that can be checked without looking at pixels: timers,
 * notifications, settings, log capture, UTF-8 and the start of the director. Time is advanced by
 * hand through the scheduler, so nothing here waits for a clock, and files go into temporary
 * folders. Where a test provokes an error line on purpose, it takes that line from the capture,
 * because one left over fails the test.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Utf8.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <thread>

namespace engine {
namespace {

TEST(Timers, OneKeyIsOneTimerWhichFiresFirstAfterItsInterval)
{
    Timers timers;
    int ticks = 0;
    timers.every("tick", 1, [&] { ++ticks; });
    // The key is in use, so the first timer stays and this callback is dropped; a single run of it
    // would add 100.
    timers.every("tick", 1, [&] { ticks += 100; });
    scheduler().advanceTimers(0.75f);
    EXPECT_EQ(ticks, 0);
    // The clock reads 0.75, 1.5 and 2.0. The second tick is due at 2.0 although the first was
    // noticed only at 1.5, so lateness does not pile up.
    scheduler().advanceTimers(0.75f);
    scheduler().advanceTimers(0.5f);
    EXPECT_EQ(ticks, 2);
}

TEST(Timers, ACallbackMayRestartItsTimerOrDestroyItsOwner)
{
    auto timers = std::make_unique<Timers>();
    int calls = 0;
    timers->after("once", 1, [&] {
        timers->after("once", 1, [&] {
            // This destroys the owner of the callback that is running, and the next line still
            // uses its captures. The callback has to be kept alive until it returns.
            timers.reset();
            ++calls;
        });
        // Falls due in the same advance as the restarted timer, but that one was set earlier and
        // destroys the owner first.
        timers->every("never", 1, [&] { calls += 100; });
    });
    for (int second = 0; second < 4; ++second)
        scheduler().advanceTimers(1);
    EXPECT_EQ(calls, 1);
}

TEST(Notifications, TheyNestInOrderWhileObserversComeAndGo)
{
    static constexpr Notification<const int> kCount{"count"};
    std::string heard;
    Subscription leaving;
    Subscription late;
    const Subscription first = observe(kCount, [&](int depth) {
        heard += 'a';
        if (depth > 0)
            post(kCount, depth - 1);
    });
    leaving = observe(kCount, [&] {
        leaving.reset();
        heard += 'b';
        late = observe(kCount, [&] { heard += 'd'; });
    });
    const Subscription last = observe(kCount, [&] { heard += 'c'; });
    post(kCount, 1);
    // The outer post reaches a, which posts again: a, b, c. There b unsubscribes itself and adds
    // d, so the outer post goes on with c alone. An observer added during a post waits for the
    // next one, where d comes last.
    EXPECT_EQ(std::exchange(heard, ""), "aabcc");
    post(kCount, 0);
    EXPECT_EQ(heard, "acd");
}

TEST(Settings, TheySurviveARestartABrokenFileAndAnUnwritableFolder)
{
    test::LogCapture log;
    const test::TempFolder data;
    Settings store;
    store.open(data / "settings.json");
    store.setString("name", "a\"b\n捕");
    store.setBool("seen", true);
    // Opening the same path again reads the file back, as a restart would.
    store.open(data / "settings.json");
    EXPECT_EQ(store.getString("name"), "a\"b\n捕");
    EXPECT_TRUE(store.getBool("seen"));
    // A value of another type counts as absent and gives the default.
    EXPECT_EQ(store.getInt("name", 7), 7);

    // The unreadable file is kept under another name, so its contents are not lost when the
    // settings are next written.
    store.open(data.write("settings.json", "{\"name\": "));
    EXPECT_EQ(log.takeErrors("cannot be read"), 1);
    EXPECT_EQ(files::read(data / "settings.json.broken"), "{\"name\": ");

    // The parent folder does not exist, so the write fails with one error, while the value still
    // holds in memory.
    store.open(data / "absent/settings.json");
    store.setInt("version", 2);
    EXPECT_EQ(log.takeErrors("cannot write"), 1);
    EXPECT_EQ(store.getInt("version"), 2);
}

/// What keeps the end-to-end tests honest: a missing file, or a failed check, fails the test that did not expect it.
TEST(LogCapture, AnErrorLineThatNobodyTookFailsTheTest)
{
    const test::TempFolder data;
    EXPECT_NONFATAL_FAILURE(
        {
            const test::LogCapture log;
            EXPECT_EQ(files::read(data / "absent.png"), std::nullopt);
        },
        "unexpected log line: |* error *| \"missing file: ");
    // A line logged on another thread counts as well. The join makes sure that it is there before
    // the capture ends.
    EXPECT_NONFATAL_FAILURE(
        {
            const test::LogCapture log;
            std::thread([] { logError("(session->IsValid())=false!!"); }).join();
        },
        "=false!!");

    test::LogCapture log;
    log.allow("allowed");
    logError("an allowed line");
    logError("a line that the test takes");
    logInfo("a line of another level");
    EXPECT_EQ(log.takeErrors("takes"), 1);
}

TEST(Utf8, EachBrokenByteIsOneCharacter)
{
    // A cut-off sequence, an overlong form, an encoded surrogate and a stray byte are all invalid.
    // Each of their bytes counts as one, so "\xed\xa0\x80" gives 3, while the whole 😀 with its
    // four bytes gives 1.
    const std::pair<std::string_view, std::size_t> cases[] = {{"a捕😀", 3},     {"\xe6\x8d", 2},     {"\xe6zz", 3},
                                                              {"\xc0\x80", 2}, {"\xed\xa0\x80", 3}, {"\xff\x80", 2}};
    for (const auto& [text, length] : cases)
        EXPECT_EQ(utf8::length(text), length) << text;
}

TEST(Director, TheDesignSizeFollowsTheWindow)
{
    const test::TempFolder data;
    // Fit::Width keeps the 1280 and derives the height: 1280 * 768 / 1024 = 960. Fit::Height keeps
    // the 720 and derives the width: 720 * 1000 / 500 = 1440.
    const std::tuple<int, int, Fit, Size> cases[] = {{1920, 1080, Fit::Width, {1280, 720}},
                                                     {1024, 768, Fit::Width, {1280, 960}},
                                                     {1000, 500, Fit::Height, {1440, 720}}};
    for (const auto& [width, height, fit, visible] : cases) {
        std::string error;
        ASSERT_TRUE(director().start({test::packageFolder(), data / "new/folder", "", width, height, true}, error));
        director().setDesignSize({1280, 720}, fit);
        EXPECT_EQ(visibleSize(), visible);
        director().stop();
    }
}

TEST(Director, AStartThatCannotSucceedNamesThePath)
{
    const test::TempFolder folder;
    const std::string file = folder.write("file", "");
    // In turn: no package folder, a package without its font, and a data folder that cannot be
    // made because its parent is a plain file.
    const std::array<std::string, 3> cases[] = {{folder / "absent", folder / "data", folder / "absent"},
                                                {folder.path(), folder / "data", folder / "fonts/main.ttf"},
                                                {test::packageFolder(), file + "/data", file + "/data"}};
    for (const auto& [package, data, culprit] : cases) {
        std::string error;
        EXPECT_FALSE(director().start(test::headlessOptions(package, data), error));
        EXPECT_THAT(error, testing::HasSubstr(culprit));
    }
}

} // namespace
} // namespace engine
