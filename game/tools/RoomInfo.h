// A room as the servers describe it. The lobby keeps the list; the XML parsers and the device's room queries use the
// same record.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

struct _Room_Info {
    static constexpr std::uint32_t kNoMaximum = std::numeric_limits<std::uint32_t>::max();

    std::string ip; ///< of the room's game server
    int port = 0;
    int roomId = 0;
    int reserved = 0;
    int currentPersons = 0;
    int serverId = 0; ///< what the room session writes into its frames
    std::string name;
    std::uint32_t minCoins = 0; ///< the gold needed to enter
    std::uint32_t maxCoins = 0; ///< with more gold than this, the player moves on to another room
};

struct S_GetRoomList_Info {
    std::vector<_Room_Info> rooms;
};
