/*
 * Writes the scripts that lead the game from its launch to the place where fuzzing starts.
 * openingSteps joins blocks of text, and every opening except the splash builds on the lobby's
 * login answers. Only newlines separate the steps, so a block has to end its last line before the
 * next block is appended.
 */
#include "tests/fuzz/driver/Driver.h"

namespace fuzz {

namespace {

constexpr char kSplash[] = R"(wait 4
)";

// The player is "me", with the friends "ann" and "bob" and some of every item.
constexpr char kBelongings[] =
    "detail_info { static_info { username: 'me' nickname: 'Me' } "
    "dynamic_info { game_gold: 50000 voucher_number: 500 phone_card_number: 500 } buyu_logic_info { cur_level: 3 } "
    "prop_items [{type: 4 count: 9}, {type: 5 count: 9}, {type: 6 count: 9}, {type: 7 count: 9}, {type: 8 count: 9}, "
    "{type: 10 count: 9}, {type: 11 count: 9}] }";

std::string loginSteps()
{
    // kBelongings has no newline of its own because it completes the LoginRsp line. The raw string
    // after it begins with the line break.
    return std::string(R"(lobby VersionCheckRsp new_version: '1.0.0'
lobby DeviceUsernameRsp username: 'me'
lobby LoginRsp hall_info { rooms [{type: 1 port: 1 name: '10'}, {type: 1 port: 2 name: '50'}] } )") +
           kBelongings + R"(
lobby MultiUserInfoRsp user_simple_info_lst [{username: 'ann' nickname: 'Ann'}, {username: 'bob' nickname: 'Bob'}]
wait 1
)";
}

constexpr char kToRoomList[] = R"(press beginGame
wait 1
)";

constexpr char kToDoorstep[] = R"(press room1Btn
wait 0.1
)";

// Fish of the ids 1 to 30 or so, and a robot to shoot for.
constexpr char kLife[] = R"(room AddFishTraceNotify fish_type: 0 fish_start_id: 1
room AddFishTraceNotify fish_type: 22 fish_start_id: 10
room AddFishTraceNotify fish_type: 9 fish_start_id: 11 special_fish_category: 1
room AddFishTraceNotify fish_type: 10 fish_start_id: 12 special_fish_category: 2
room AddFishTraceNotify fish_type: 5 fish_start_id: 13 special_fish_category: 3
room RobotProxyNotify proxy_username: 'bob'
wait 4
)";

} // namespace

// Expects the room list on screen, because the first step presses room1Btn.
std::string sittingDownSteps(int seat)
{
    // Seats wrap around a table of four: with seat 3, "me" sits at 3, "ann" at 0 and "bob" at 1.
    const auto player = [seat](const std::string& name, int seatsOn) {
        return " player_list { username: '" + name + "' nickname: '" + name +
               "' game_gold: 50000 bullet_rate: 10 seat_id: " + std::to_string((seat + seatsOn) % 4) + " }";
    };
    return std::string(kToDoorstep) + "room VerifyRsp room_rate: 10 " + kBelongings + "\nroom EnterTableRsp" +
           player("me", 0) + player("ann", 1) + player("bob", 2) + "\nwait 0.1\nwait 4\n";
}

std::string openingSteps(std::string_view opening)
{
    if (opening == "splash")
        return kSplash;
    if (opening == "lobby")
        return kSplash + loginSteps();
    if (opening == "doorstep")
        return openingSteps("lobby") + kToRoomList + kToDoorstep;
    // Any other name ends up here: "table" seats the player at 3, the rest at 0. kLife comes last
    // because its robot notice names "bob", whom sittingDownSteps seats.
    return openingSteps("lobby") + kToRoomList + sittingDownSteps(opening == "table" ? 3 : 0) + kLife;
}

} // namespace fuzz
