// The real game, headless, logged in to the stand-in server in the same process, on free ports and fresh data folders.
// Time passes for both only a frame at a time, so the load is the same however fast the machine is.
// `main` owns the one rig. Whatever goes wrong is thrown as std::runtime_error.
#pragma once

#include "server/Server.h"
#include "tests/support/Places.h"

class GameApplication;

namespace app {
class Device;
}

namespace server {
class Table;
}

namespace bench {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

class Rig {
public:
    /// Ends on the room list.
    Rig();
    ~Rig();

    /// Sits down with three robots in an empty sea, and ends when the loading screen has gone.
    void enterTable();
    /// Ends on the room list.
    void leaveTable();

    /// Runs the task on the player's table in the server.
    void atTable(const std::function<void(server::Table&)>& task);
    /// The odds of a catch; at first none.
    void setPayback(double payback);

    /// Moves the server's clock on, and waits until all that it has to say lies in the game's queue.
    void awaitServer(int frames = 1);
    /// These get to where the measuring starts: in long steps, and without rasterising.
    void runFor(float seconds);
    void runUntil(const char* what, const std::function<bool()>& condition);

private:
    void runStep();

    test::TempFolder m_package;
    test::TempFolder m_data;
    test::TempFolder m_serverData;
    std::unique_ptr<server::Server> m_server;
    std::unique_ptr<app::Device> m_device;
    std::unique_ptr<GameApplication> m_application;
    int m_frames = 0; ///< since the server's last tick
};

} // namespace bench
