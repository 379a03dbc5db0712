// Exchanges between player and server that chance alone would take too long to hit upon.
#include "tests/fuzz/fuzzer/StepMaker.h"

#include "tests/fuzz/driver/Driver.h"
#include "tests/fuzz/driver/ServerMessages.h"

#include <span>

namespace fuzz {

namespace {

// Steps are separated by ';'. "play" stands for whatever the player may do, and "talk" for the customer service. A
// message keeps the fields that are given, mostly, and has the others made up. '@' is the channel and '$' a player.

constexpr const char* kAnywhere[] = {
    "@ MallConfigRsp;play;play;@ PurchaseRsp;@ PurchaseCheckRsp;play",
    "@ MallConfigRsp;press toolsTab;play;@ PurchaseCheckRsp;play",
    "@ MallConfigRsp voucher_number: 900 phone_card_number: 900;press exchangeTab;play;fill 13800000000;play",
    "@ FreeGoldOfferRsp amount: 9;wait 5;play;@ TakeFreeGoldRsp",
    "@ FishRateRsp;play;play",
    "@ UserInfoRsp query_username: '$';play;play;play",
    "command Click_OpenOnlineService;talk;fill hello;play;talk;close service;wait 1;talk",
    "command Click_OpenOnlineService;refuse;close service;wait 1;play;wait 25",
};

// Scenes for a script that is in the lobby, where '@' turns into "lobby". The compiler joins
// adjacent literals, so a scene that spans two lines is still one entry and needs its ';' at the
// break.
constexpr const char* kInLobby[] = {
    "command Click_OpenRankingList;@ GoldRankingRsp;play;@ PhoneCardRankingRsp;play;@ UserInfoRsp;play",
    "command open_signin;@ SigninListRsp;play;@ SigninRsp;wait 2",
    "command open_friendList;@ FriendStatesRsp;play;@ UserInfoRsp;play;@ DonateGoldRsp;@ RemoveFriendRsp;play",
    "@ DonateGoldNotify;command open_message;@ PrivateChatNotify;@ WorldChatNotify;fill hello;play;@ PrivateChatRsp;"
    "@ SystemMessageNotify;play;@ WorldChatRsp;play",
    "press userBtn;@ UserInfoRsp query_username: 'me' detail_info { static_info { username: 'me' } };play;"
    "fill hello1;play;@ ModifyUserInfoRsp;fill a\\100b.cc;play;@ ModifyPasswordRsp;@ BindMailRsp;play",
    "command open_set;play;play",
    "command ClickChangeUser;fill hello1;play;@ LoginRsp;play;@ RegisterRsp",
    "press beginGame;@ RoomListRsp;play;@ RoomListRsp;play",
};

// Scenes for a script at the table, where '@' turns into "room". A step can still name a channel
// outright, as "lobby LoginRsp" does, because sceneSteps looks messages up by the step's own first
// word. Where two messages of a scene have to meet, both give the same id, as with light_id: 1 and
// opinion_id: 1; made-up ids would seldom match.
constexpr const char* kAtTable[] = {
    "@ UsePropNotify prop_type: 5 src_username: '$' light_id: 1;wait 3;tap 640 360;"
    "@ ShootLightNotify shoot_username: '$' light_id: 1;wait 1;@ LightHitFishRsp;@ LightHitFishNotify;wait 3",
    "@ UsePropNotify prop_type: 10 src_username: 'me';wait 1;@ ShootBulletRsp;command clickautofire;play;wait 5",
    "@ UsePropNotify prop_type: 11 src_username: 'me';play;@ ShootBulletRsp bullet_type: 1;"
    "@ ShootBulletNotify bullet_type: 1;wait 1;@ HitFishRsp;wait 5",
    "@ UsePropNotify src_username: '$' dst_username: 'ann' prop_type: 6;"
    "@ UsePropNotify src_username: 'bob' dst_username: '$' prop_type: 7;@ UsePropNotify prop_type: 8;play;wait 3",
    "@ AddFishTraceNotify;@ AddFishTraceNotify;wait 4;@ ShootBulletRsp;@ ShootBulletNotify;wait 1;@ HitFishRsp;"
    "@ HitFishNotify;wait 3",
    "@ AddPropTraceNotify;wait 3;times 3 @ ShootBulletRsp;wait 1;@ HitPropRsp;@ HitPropNotify;wait 9",
    "@ ChangeSceneNotify;wait 2;@ HitFishRsp;@ ChangeSceneNotify;wait 9;@ AddFishTraceNotify is_queue: true;"
    "@ FormationOverNotify",
    "@ QuitNotify username: '$';@ EnterTableNotify;@ RobotProxyNotify;wait 5",
    "@ TaskProgressNotify;command Open_TaskDialog;play;@ TaskRewardNotify;play;@ TakeTaskRewardRsp;wait 4;play",
    "@ AddFishTraceNotify fish_type: 20 fish_start_id: 1;@ AddFishTraceNotify fish_type: 23 fish_start_id: 2;wait 1;"
    "@ HitFishRsp get_gold: 5000;@ HitFishNotify get_gold: 500;@ LightHitFishRsp;wait 3",
    "@ AddFishTraceNotify is_queue: true;wait 5;@ LightHitFishNotify;@ HitFishRsp;wait 9",
    "@ LevelUpNotify;wait 2;play;wait 5",
    "command openFriendView;@ FriendStatesRsp;play;@ UserInfoRsp;play;@ AddFriendRsp;@ RemoveFriendRsp;play",
    "@ AddFriendRelayReq src_username: 'cat' dst_username: 'me';command ClickOpenMessage;play;@ AddFriendRsp;play",
    "@ AddFriendRelayReq;command ClickOpenMessage;@ TableChatNotify;@ PrivateChatNotify;fill hello;play;"
    "@ WorldChatNotify;@ DonateGoldNotify;play;@ WorldChatRsp result: 3025;play",
    "command openFanKuiView;fill hello;play;@ NewOpinionRsp opinion_id: 1;press 0;@ OpinionReplyNotify opinion_id: 1;"
    "play;play;@ AppendOpinionRsp opinion_id: 1;play",
    "@ NewOpinionRsp opinion_id: 2;@ OpinionReplyNotify opinion_id: 2;press 0;command openFanKuiView;play;play",
    "command openSetView;play;fill hello1;play;lobby LoginRsp;play",
    "@ FreeGoldOfferRsp result: 1;press 0;play;@ VideoRewardRsp;play",
    "tap 130 40;@ UserInfoRsp;play;tap 130 680;@ UserInfoRsp;play;tap 1150 40;@ UserInfoRsp;play",
};

// Builds a copy in which each mark gives way to the whole of by. What is put in is not searched
// again.
std::string replaced(std::string_view text, char mark, std::string_view by)
{
    std::string result;
    // The one-character view gives both branches of the choice the same type. It points at the
    // loop's own copy of the character, which lives until += has taken it.
    for (const char c : text)
        result += c == mark ? by : std::string_view(&c, 1);
    return result;
}

} // namespace

// Picks one scene and turns it into script lines: messages go through messageStep, play and talk
// are expanded by their own makers, and other steps pass through as written.
std::string StepMaker::sceneSteps(bool inLobby)
{
    using Scenes = std::span<const char* const>;
    // In the lobby 45 scenes in a hundred come from the shared list, at the table 25. The span
    // gives arrays of different lengths one type. None of them may be empty, since below takes a
    // remainder by the size.
    const Scenes scenes = chance(inLobby ? 45 : 25) ? Scenes(kAnywhere) : inLobby ? Scenes(kInLobby) : Scenes(kAtTable);
    // The player is drawn once per scene, so each '$' in it means the same one: "@ QuitNotify
    // username: '$'" at the table may become "room QuitNotify username: 'ann'". Being listed
    // twice, "me" has two chances in four.
    const std::string scene = replaced(replaced(scenes[below(scenes.size())], '@', inLobby ? "lobby" : "room"), '$',
                                       pick({"me", "me", "ann", "bob"}));
    std::string steps;
    // rest is a view into scene, which therefore has to outlive the loop. takeUntil moves rest
    // past the part it hands out, and that is what ends the loop.
    for (std::string_view rest = scene; !rest.empty();) {
        const std::string step(takeUntil(';', rest));
        // fields loses the channel here and the message name in the lookup below, so that only the
        // given fields remain: "room HitFishRsp get_gold: 5000" leaves "get_gold: 5000".
        std::string_view fields = step;
        const std::string_view channel = takeUntil(' ', fields);
        // The whole step is compared first, before the lookup cuts further into fields. A message
        // is followed by a wait of 0.02 and other steps by 0.1, but a wait gets none, being a
        // pause itself.
        if (step == "play")
            steps += playerSteps();
        else if (step == "talk")
            steps += serviceSteps();
        else if (const ServerMessage* message = findServerMessage(channel, takeUntil(' ', fields)))
            steps += messageStep(*message, std::string(fields)) + "wait 0.02\n";
        else
            steps += step + (channel == "wait" ? "\n" : "\nwait 0.1\n");
        // Anything may come between the steps, such as the answer that frees what the next one needs.
        if (chance(12))
            steps += messageSteps(inLobby ? "lobby" : "room");
    }
    return steps;
}

} // namespace fuzz
