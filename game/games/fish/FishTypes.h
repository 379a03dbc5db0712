// The plain values that the table's model and its views both speak in: seats, maps, players, tasks and feedback.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace fish {

/// The four seats. Seats 1 and 2 are at the top of the table; `enCannonBack_ID_max` also means no seat.
enum enCannonBack_ID : int {
    enCannonBack_ID_0,
    enCannonBack_ID_1,
    enCannonBack_ID_2,
    enCannonBack_ID_3,
    enCannonBack_ID_max,
};

inline constexpr enCannonBack_ID kSeats[] = {enCannonBack_ID_0, enCannonBack_ID_1, enCannonBack_ID_2,
                                             enCannonBack_ID_3};

constexpr bool isSeat(int seat)
{
    return seat >= 0 && seat < enCannonBack_ID_max;
}

constexpr bool isTopSeat(int seat)
{
    return seat == enCannonBack_ID_1 || seat == enCannonBack_ID_2;
}

/// Maps 0 to 8; `enGameMapType_Max` means none yet.
enum enGameMapType : int { enGameMapType_First = 0, enGameMapType_Max = 9 };

enum enCannonStatus : int {
    enCannonStatus_normal = 0,
    enCannonStatus_light = 2,  ///< the light cannon is loaded: the next shot is a beam
    enCannonStatus_firing = 3, ///< the beam is out
};

/// A cannon's level runs from 0 to this; the bullet rate on the wire is the level plus 1.
inline constexpr int kMaxCannonLevel = 9;
/// The tag of a bullet's or a beam's node is its id plus this.
inline constexpr int kBulletTagBase = 10000001;
inline constexpr int kNoFish = -1;
inline constexpr int kNoItem = -1;

/// The `bullet_type` of a shot that is locked on a fish.
inline constexpr unsigned kLockBulletType = 1;

/// The cannon level of any bullet rate that a server may name.
constexpr int cannonLevelOf(std::uint32_t bulletRate)
{
    return static_cast<int>(std::clamp<std::uint32_t>(bulletRate, 1, kMaxCannonLevel + 1)) - 1;
}

/// Gold as the wire gives it, kept within what the signed counters hold.
constexpr std::int64_t goldOf(std::uint64_t gold)
{
    return static_cast<std::int64_t>(std::min<std::uint64_t>(gold, std::numeric_limits<std::int64_t>::max()));
}

/// Ids come from the server, so the sum wraps instead of overflowing, and `bulletIdOf` undoes it.
constexpr int bulletTagOf(int id)
{
    return static_cast<int>(static_cast<unsigned>(id) + kBulletTagBase);
}

constexpr int bulletIdOf(int tag)
{
    return static_cast<int>(static_cast<unsigned>(tag) - kBulletTagBase);
}

/// The player at a seat. A free seat has no user name.
struct Seat_Player_Info {
    std::string userName;
    std::string nickName;
    std::uint64_t gold = 0;
    int portraitId = 0;
    enCannonBack_ID seat_id = enCannonBack_ID_max;
    int bulletRateIndex = 0; ///< the cannon's level on arrival
    int muteSeconds = 0;     ///< for how long, from `muteStart`, a misfire cannon jams the seat
    std::time_t muteStart = 0;
    bool isRobot = false; ///< this client plays the seat
    int lightId = 0;
};

/// One message of a feedback conversation.
struct UI_Data_FanKuiRecord {
    int id = 0;
    int problemId = 0;
    std::int8_t problemType = -1;
    std::uint8_t whoType = 0; ///< 0 the player
    int timestamp = 0;
    std::string content;
    int awardPhoneCard = 0;
    int awardCoins = 0;
};

/// The conversations by problem id.
using FanKuiRecords = std::map<int, std::vector<UI_Data_FanKuiRecord>>;

} // namespace fish

/// One entry of the item bar of games/fish/config/config.xml.
struct S_ItemBar_Info {
    int itemType = 0;
    std::string bg;
    std::string nameIcon;
};

struct S_TaskConfig {
    int taskId = 0;
    std::string name;
};

/// A reward of a new level.
struct S_GetItemInfo {
    int type = 0;
    int num = 0;
};

struct S_TaskProgressInfo {
    std::string m_fishResPath;
    int caught = 0;
    int needed = 0;
};

struct S_TasksProgress {
    std::string name;
    std::string desc;
    std::vector<S_TaskProgressInfo> goals;
};

/// A card of the lucky draw gives from 1 to `range` of an item.
struct S_TaskAwardAwardItemCountRange {
    int type = 0;
    int range = 0;
};

struct S_ShowTaskAwardData {
    std::vector<S_TaskAwardAwardItemCountRange> ranges;
};

struct S_TaskAwardItem {
    int type = 0;
    int num = 0;
};

/// The cards of a lucky draw, and which of them was won.
struct S_GetTaskAwardData {
    std::vector<S_TaskAwardItem> m_vecsItem;
    int m_getIndex = 0;
};

/// How task news is shown: its dialog opens, or the task button only gets a mark.
enum enTaskMode : int { enTaskMode_open = 1, enTaskMode_mark = 2 };
