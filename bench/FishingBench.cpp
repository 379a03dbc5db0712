// fishing-bench: measures the table at its worst, and the memory that entering and leaving it costs.

#include "bench/table/BareLoop.h"
#include "bench/table/Battle.h"
#include "bench/table/Samples.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "server/table/Table.h"

#include <GLES2/gl2.h>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

using engine::director;

constexpr const char* kUsage = R"(Usage: fishing-bench [--screenshot FILE]

Plays the real game offscreen, at 1280x720, against the stand-in server in the same process. The table is at its worst:
the 292-fish formation, four seats firing, 200 bullets in flight, catches paying out. Prints "name: value" lines.

  frame_ratio         a whole frame's time over that of a bare GL loop drawing the same quads and textures
  logic_p99_ms        messages, actions, timers, collision and scene traversal of a frame; 99th percentile
  growth              the median logic time with four times the fish, over that with 292
  draw_calls          a frame, on average
  rss_mb              the most memory that the process ever held, the server's included
  rss_growth_percent  from the 5th to the 25th entering and leaving of a table

The further lines give the times behind these, and the load that was reached, as averages of the measured frames.
Use an optimised build and a quiet machine: logic_p99_ms well above logic_cpu_p99_ms means that it was busy.

  --screenshot FILE   also saves the last measured frame with 292 fish, as a PNG
  --help              show this text
)";

// Half a second of game time, 30 frames, played like the measured ones but with its samples thrown
// away.
constexpr int kWarmUpFrames = kFramesPerSecond / 2;
constexpr int kMeasuredFrames = 5 * kFramesPerSecond;
constexpr int kCrowdFactor = 4;
/// Enough for a median.
constexpr int kCrowdedFrames = kFramesPerSecond;
// Growth is counted from the reading after this visit, so that what the first visits load once and
// keep does not pass for a leak.
constexpr int kSettledVisit = 5;
constexpr int kLastVisit = 25;

// The default clock gives wall time; CLOCK_THREAD_CPUTIME_ID gives the time that the calling
// thread itself spent on a processor. Neither starts from a useful zero, so callers subtract two
// readings of the same clock. 2 s and 500,000 ns come out as 2000.5.
double milliseconds(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// A line of the kernel's account of this process, such as "VmRSS:".
double megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // `std::stod` skips the blanks after the field and stops at the unit. The kernel counts in
        // kB, so "VmRSS: 204800 kB" gives 200.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("/proc/self/status has no " + std::string(field));
}

/// The area of all quads, in screens.
double screensPainted(std::span<const engine::Renderer::Vertex> vertices)
{
    // Both axes run from -1 to 1, hence 2 x 2.
    constexpr double kScreenArea = 4; // of clip space
    double area = 0;
    // Four vertices make a quad. The cross product of two edges from its first corner is its area
    // even when it is rotated, and `abs` drops the sign that a mirrored quad would give. A quad
    // over the whole screen has edges (2, 0) and (0, 2), so area 4, one screen. Overlaps count
    // again each time, and parts beyond the edge count too.
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        const engine::Vec2 across = vertices[i + 1].position - vertices[i].position;
        const engine::Vec2 up = vertices[i + 2].position - vertices[i].position;
        area += std::abs(across.x * up.y - across.y * up.x);
    }
    return area / kScreenArea;
}

// The samples get one value a frame from `measureFrame`, times in milliseconds. The two rates are
// set once, when `play` has run all its frames.
struct Measured {
    Samples logic, logicCpu, frame, bare;
    Samples drawCalls, quads, screens, fish, fishOnScreen, bullets;
    double shotsPerSecond = 0;
    double catchesPerSecond = 0;
};

/// Each frame is drawn by the game and at once again by the bare loop, so that both meet the same machine.
void measureFrame(const Battle& battle, BareLoop& bareLoop, Measured& measured)
{
    const double cpuStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double start = milliseconds();
    // The logic time covers `update` and `collect`: everything up to the point where the quads are
    // known but not yet handed to GL.
    director().update(kFrameSeconds);
    director().collect();
    measured.logic.add(milliseconds() - start);
    measured.logicCpu.add(milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
    director().present();
    // GL may return from a call before the work is done. Without this wait, the game's drawing
    // would be charged to the bare loop that follows.
    glFinish();
    // Counted from the same start as the logic, so a frame's time includes its logic time.
    measured.frame.add(milliseconds() - start);

    const engine::Renderer& renderer = director().renderer();
    // Copied before the clock is read, as sorting batches into runs is no part of the yardstick.
    // `draw` ends with its own `glFinish`, so its time is complete as well.
    bareLoop.copyFrame(renderer);
    const double bareStart = milliseconds();
    bareLoop.draw();
    measured.bare.add(milliseconds() - bareStart);

    // The counting comes after all the clock readings, so its cost shows up in none of them.
    measured.drawCalls.add(renderer.batches().size());
    measured.quads.add(renderer.vertices().size() / 4);
    measured.screens.add(screensPainted(renderer.vertices()));
    measured.fish.add(battle.fishCount());
    measured.fishOnScreen.add(battle.fishOnScreen());
    measured.bullets.add(battle.bulletCount());
}

// Enters and leaves the table itself, so each call starts from the room list and ends there. The
// bare loop is made here because it needs the GL context that the rig has started.
Measured measureBattle(Rig& rig, int formations, int measuredFrames, const char* screenshot = nullptr)
{
    rig.enterTable();
    Battle battle(rig, formations);
    BareLoop bareLoop;
    const auto play = [&](int frames) {
        Measured measured;
        // The battle counts from its beginning, warm-up included, so the rates come from
        // differences.
        const int shots = battle.shots();
        const int catches = battle.catches();
        for (int i = 0; i < frames; ++i) {
            battle.reinforce();
            // Between the shots and the measured frame: the server takes the shots in and its
            // answers are queued, while the waiting stays out of the logic time.
            rig.awaitServer();
            measureFrame(battle, bareLoop, measured);
        }
        // Divided by game time, not by time on the clock: 300 frames are 5 seconds however long
        // they took to draw.
        measured.shotsPerSecond = (battle.shots() - shots) / (frames * kFrameSeconds);
        measured.catchesPerSecond = (battle.catches() - catches) / (frames * kFrameSeconds);
        return measured;
    };
    play(kWarmUpFrames);
    const Measured measured = play(measuredFrames);
    // Has to come before leaving, while the last measured frame is still the latest one drawn.
    if (screenshot && !director().capture().savePng(screenshot))
        throw std::runtime_error(std::string("cannot write ") + screenshot);
    rig.leaveTable();
    return measured;
}

/// A short stay, drawn once: fish of every kind arrive, and the robots fire at them.
void visitTable(Rig& rig)
{
    rig.enterTable();
    rig.atTable([](server::Table& table) {
        for (std::uint32_t kind = 0; kind < server::kFishKinds; ++kind)
            table.sea().spawn(kind);
    });
    rig.runFor(2);
    // `runFor` updates and collects without drawing, so this draws what its last step collected.
    director().present();
    glFinish(); // offscreen, a swap leaves the frame and its textures with the driver
    rig.leaveTable();
}

// Returns the change in percent: 400 MB after the 5th visit and 410 MB after the 25th give 2.5.
// Both readings are taken back on the room list, with the table left.
double measureMemoryGrowth(Rig& rig)
{
    double settled = 0;
    for (int visit = 1; visit <= kLastVisit; ++visit) {
        visitTable(rig);
        if (visit == kSettledVisit)
            settled = megabytes("VmRSS:");
    }
    return (megabytes("VmRSS:") / settled - 1) * 100;
}

void print(const char* name, double value, int decimals)
{
    std::printf("%s: %.*f\n", name, decimals, value);
}

void run(const char* screenshot)
{
    // Read before the rig is built, so that "seconds" includes starting the server and the game.
    const double start = milliseconds();
    Rig rig;
    // First, because the room that a battle leaves in the heap would hide a leak.
    const double memoryGrowth = measureMemoryGrowth(rig);
    const Measured usual = measureBattle(rig, 1, kMeasuredFrames, screenshot);
    const Measured crowded = measureBattle(rig, kCrowdFactor, kCrowdedFrames);

    print("frame_ratio", usual.frame.mean() / usual.bare.mean(), 2);
    print("logic_p99_ms", usual.logic.percentile(99), 2);
    print("growth", crowded.logic.median() / usual.logic.median(), 2);
    print("draw_calls", usual.drawCalls.mean(), 1);
    // The kernel's high-water mark for the whole process, so the crowded battle counts here too,
    // unlike in the lines around it.
    print("rss_mb", megabytes("VmHWM:"), 0);
    print("rss_growth_percent", memoryGrowth, 2);

    print("frame_ms", usual.frame.mean(), 2);
    print("bare_frame_ms", usual.bare.mean(), 2);
    print("logic_median_ms", usual.logic.median(), 2);
    print("logic_most_ms", usual.logic.most(), 2);
    print("logic_cpu_median_ms", usual.logicCpu.median(), 2);
    print("logic_cpu_p99_ms", usual.logicCpu.percentile(99), 2);
    print("frames", kMeasuredFrames, 0);
    print("quads", usual.quads.mean(), 0);
    print("screens_painted", usual.screens.mean(), 1);
    print("fish", usual.fish.mean(), 0);
    print("fish_on_screen", usual.fishOnScreen.mean(), 0);
    print("bullets", usual.bullets.mean(), 0);
    print("shots_per_second", usual.shotsPerSecond, 0);
    print("catches_per_second", usual.catchesPerSecond, 1);
    print("crowded_fish", crowded.fish.mean(), 0);
    print("crowded_bullets", crowded.bullets.mean(), 0);
    print("crowded_logic_median_ms", crowded.logic.median(), 2);
    // Needs a current GL context, so it must be asked while the rig is alive.
    std::printf("renderer: %s\n", glGetString(GL_RENDERER));
    print("seconds", (milliseconds() - start) / 1000, 1);
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
{
    const std::string_view option = argc > 1 ? argv[1] : "";
    // Accepts no arguments or exactly `--screenshot FILE`. Anything else shows the usage: on
    // stdout with status 0 if it was asked for, otherwise on stderr with status 2.
    if (argc > 1 && !(argc == 3 && option == "--screenshot")) {
        const bool wantsHelp = option == "--help" || option == "-h";
        std::fputs(bench::kUsage, wantsHelp ? stdout : stderr);
        return wantsHelp ? 0 : 2;
    }

    engine::setLogPrinted(false);
    try {
        bench::run(argc == 3 ? argv[2] : nullptr);
    } catch (const std::exception& failure) {
        // Failures of the rig, the battle and the bare loop all end up here. Status 1 tells a
        // failed run from a wrong command line.
        std::fprintf(stderr, "fishing-bench: %s\n", failure.what());
        return 1;
    }
}
