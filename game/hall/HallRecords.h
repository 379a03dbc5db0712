// What the lobby's model hands to its screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hall {

/// The screens of the lobby scene.
enum enLoginLayerType : int {
    enLoginLayerType_login = 0,
    enLoginLayerType_roomList = 1,
    enLoginLayerType_main = 2,
    enLoginLayerType_reserved = 3, ///< has a tag but no screen
    enLoginLayerType_none = 4,
};

/// One day of the sign-in calendar.
struct RewardItem {
    static constexpr int kAvailable = 1;
    static constexpr int kTaken = 2;

    int status = 0;
    int type = 0;
    int num = 0;
};

struct RankedPlayer {
    std::string username;
    std::string nickname;
    int portrait_id = 0;
    int sex = 0;
};

struct S_CoinsRankingInfo : RankedPlayer {
    std::uint64_t gold = 0;
};

using S_CoinsRanking = std::vector<S_CoinsRankingInfo>;

struct S_PhoneCardRankingInfo : RankedPlayer {
    int num = 0; ///< phone cards
    int rmb = 0; ///< phone fare
};

struct S_PhoneCardRanking {
    int rmb = 0; ///< the player's own
    std::vector<S_PhoneCardRankingInfo> rows;
};

struct S_PacketVersionRsp {
    static constexpr int kOptional = 0;
    static constexpr int kForced = 1;

    int kind = kOptional;
    std::string version;
    std::string url;
};

} // namespace hall
