/*
 * Checks that a task works on another thread and completes on the main one, which happens while
 * pumpUntil drains the queue.
 */
#include "game/tools/AsyncTask.h"

#include "tests/game/net/Loopback.h"

#include <thread>

TEST(AsyncTask, WorksElsewhereAndThenCompletesOnTheMainThread)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    // Starts as the main thread's id, so the check in the completion also fails if the work never
    // ran.
    std::thread::id workedOn = mainThread;
    int completions = 0;
    tools::AsyncTask::CreateTask([&] { workedOn = std::this_thread::get_id(); },
                                 [&] {
                                     EXPECT_NE(workedOn, mainThread);
                                     EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                     ++completions;
                                 });
    tools::AsyncTask::CreateTask({}, [&] { ++completions; });
    EXPECT_TRUE(test::pumpUntil([&] { return completions == 2; }));
}
