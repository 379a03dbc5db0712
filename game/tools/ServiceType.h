#pragma once

namespace tools {

/// Which server a session talks to. Message ids mean different things on the two.
enum enServiceType : int {
    enServiceType_lobby = 0, ///< the login server
    enServiceType_room = 1,  ///< the game server of the room that was entered
    enServiceType_max = 2,
};

} // namespace tools
