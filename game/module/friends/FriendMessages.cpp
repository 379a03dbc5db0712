/*
 * Builds requests from a user name and turns the server's answers into the records that the
 * friends modules work with. Most functions only copy fields. takeProfile also has a side effect:
 * for the logged-in player it writes the counters to the global data, and has storeItems do the
 * same for the items.
 */
#include "game/module/friends/FriendMessages.h"

#include "game/app/App.h"
#include "game/tools/Numbers.h"

namespace social {

using namespace com_protocol;
using tools::clampToInt;

GetUserBaseinfoReq userInfoRequest(const std::string& userName)
{
    GetUserBaseinfoReq req;
    req.set_query_username(userName);
    return req;
}

ClientFriendDonateGoldReq giftRequest(const std::string& userName)
{
    ClientFriendDonateGoldReq req;
    req.set_friend_username(userName);
    return req;
}

ClientRemoveFriendReq removalRequest(const std::string& userName)
{
    ClientRemoveFriendReq req;
    req.set_dst_username(userName);
    return req;
}

// Keeps the server's order and any repeated name. findUser stops at its first match, so the
// earlier entry of a repeated name is the one that counts.
FriendStates statesOf(const ClientGetFriendDynamicDataRsp& rsp)
{
    FriendStates states;
    for (const ClientFriendDynamicData& state : rsp.friends())
        states.push_back({state.username(), state.status(), state.flag()});
    return states;
}

S_ClientFriendStaticData recordOf(const ClientAddFriendRsp& rsp)
{
    // The answer brings no state, so m_status keeps its default, kOffline.
    return {rsp.dst_username(), rsp.dst_nickname(), clampToInt(rsp.dst_portrait_id())};
}

S_ClientFriendStaticData recordOf(const UI_UserInfo& info)
{
    return {info.m_userName, info.m_nickName, info.m_portraitId};
}

bool makesAFriend(const ClientAddFriendRsp& rsp)
{
    // Result 0 is not enough: an answer that names the player's own login is turned down, so that
    // nobody becomes their own friend.
    return rsp.result() == 0 && rsp.dst_username() != app::globalData().getLoginName();
}

UI_UserInfo takeProfile(const DetailInfo& detail)
{
    const StaticInfo& person = detail.static_info();
    const DynamicInfo& wallet = detail.dynamic_info();
    const BuyuLevelInfo& progress = detail.buyu_logic_info();

    UI_UserInfo info;
    info.m_userName = person.username();
    info.m_nickName = person.nickname();
    info.m_portraitId = person.portrait_id();
    info.m_sex = person.sex();
    info.m_cityId = clampToInt(person.city_id());
    info.m_mail = person.email();
    // Capped while still unsigned, since a value above INT64_MAX does not fit a signed 64-bit
    // number.
    info.m_gold = std::min<std::uint64_t>(wallet.game_gold(), INT64_MAX);
    info.m_voucherNum = clampToInt(wallet.voucher_number());
    info.m_phoneCardNum = clampToInt(wallet.phone_card_number());
    info.m_level = clampToInt(progress.cur_level());
    info.m_curLevelExp = clampToInt(progress.cur_level_exp());
    info.m_levelNeedExp = clampToInt(progress.level_need_exp());

    app::GlobalData& player = app::globalData();
    // Another player's profile fills the returned record and nothing else. Without this test,
    // looking at a friend would overwrite the player's own gold and items.
    if (info.m_userName == player.getLoginName()) {
        storeItems(detail);
        player.setPropNum(info.m_gold, enPropNumType_gold, true);
        player.setPropNum(info.m_voucherNum, enPropNumType_voucher, true);
        player.setPropNum(info.m_phoneCardNum, enPropNumType_phoneCard, true);
    }
    return info;
}

void storeItems(const DetailInfo& detail)
{
    app::GlobalData& player = app::globalData();
    // Without prop_info these five items keep their counts; reading the absent message would
    // overwrite them with its default values.
    if (detail.has_prop_info()) {
        const PropInfo& props = detail.prop_info();
        player.setItemNum(enItemsType_lightCannon, clampToInt(props.light_cannon_count()));
        player.setItemNum(enItemsType_misfire, clampToInt(props.mute_bullet_count()));
        player.setItemNum(enItemsType_flower, clampToInt(props.flower_count()));
        player.setItemNum(enItemsType_slipper, clampToInt(props.slipper_count()));
        player.setItemNum(enItemsType_trumpet, clampToInt(props.suona_count()));
    }
    // Runs after the named items, so a type that occurs in both places ends with the count from
    // this list.
    for (const PropItem& item : detail.prop_items())
        player.setItemNum(clampToInt(item.type()), clampToInt(item.count()));
}

} // namespace social
