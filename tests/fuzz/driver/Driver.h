// Runs the real game from a script, on one thread and with the same outcome every time. The fuzzer and the test that
// replays its findings each own one; the game's singletons allow one in a process.
//
// A script has a step on each line. BYTES are written with C escapes.
//
//     from OPENING            the first line: where the game stands, one of `kOpenings`
//     lobby NAME FIELDS       a message arrives: `room HitFishRsp get_gold: 5`; also `room` and `directory`
//     raw CHANNEL ID BYTES    a frame with any body
//     service BYTES           a text of the customer service
//     stream CHANNEL BYTES    bytes as they come off the socket
//     close CHANNEL           the server hangs up
//     refuse                  the next attempt to connect fails
//     wait SECONDS            frames run; messages with no wait between them arrive in one frame
//     press NAME | NUMBER     taps a widget: by name, or counting those within reach from the front
//     command NAME            posts what a button would, such as `openSetView`
//     tap X Y | hold X Y | drag X Y X Y | back | type BYTES | fill BYTES (every text field) | minimise | restore
//     times N STEP | quit
#pragma once

#include "tests/support/Places.h"

#include <array>
#include <memory>
#include <string>

class GameApplication;

namespace app {
class Device;
}

namespace fuzz {

inline constexpr std::array<std::string_view, 5> kOpenings{"splash", "lobby", "doorstep", "table", "top-seat"};

/// The steps that lead from the launch to an opening, and those from the room list to a seat.
std::string openingSteps(std::string_view opening);
std::string sittingDownSteps(int seat);

/// Takes the text before the first separator, and the separator, off the front of `text`.
std::string_view takeUntil(char separator, std::string_view& text);

/// From now on the process aborts when it grows too large, or computes for longer than that without being fed.
void startWatchdog(int seconds);
/// The driver does this before every frame.
void feedWatchdog();

class Driver {
public:
    /// Launches the game.
    Driver();
    /// Ends it as a quit would.
    ~Driver();

    /// Stops early when the game quits. False when a step makes no sense or finds nothing to press; the rest still run.
    bool play(std::string_view script);
    /// Lets what the script has set in motion run its course.
    void runOut();

    const std::filesystem::path& dataFolder() const { return m_data.path(); }

private:
    test::TempFolder m_data;
    std::unique_ptr<app::Device> m_device;
    std::unique_ptr<GameApplication> m_application;
};

} // namespace fuzz
