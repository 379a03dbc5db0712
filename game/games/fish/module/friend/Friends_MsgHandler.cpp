/*
 * Turns the room session's answers and notices about friends, profiles and gifts into calls on the
 * friends observer, the friends store, the message module and the table's views. Init ties each
 * message id to a handler, and from then on arriving messages drive the code. Answers about
 * profiles and gifts are matched with what the friends module noted when the request went out: why
 * a profile was wanted, or who was to receive the gift. For profiles the store is brought up to
 * date before the list is redrawn from it.
 */
#include "game/games/fish/module/friend/Friends_MsgHandler.h"

#include "game/app/App.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/games/fish/module/friend/FriendList.h"
#include "game/games/fish/module/friend/Friends_ViewManage.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UILayer.h"
#include "game/module/chat/ChatMessages.h"
#include "game/module/friends/FriendMessages.h"
#include "game/tools/Numbers.h"
#include "protoc/MessageIds.h"

namespace fish {

using namespace com_protocol;

bool Friends_MsgHandler::Init()
{
    using Self = Friends_MsgHandler;
    // Fixes the service type to the room, so an id below is matched only among the room session's
    // messages.
    const auto on = [this](room_msg::Id id, auto handler) {
        registerMsgObserver(tools::enServiceType_room, id, handler);
    };
    on(room_msg::AddFriendRelayReq, &Self::Handler_FriendAddReq);
    on(room_msg::AddFriendRsp, &Self::Handler_AddFrined);
    on(room_msg::RemoveFriendRsp, &Self::Handler_DelFrined);
    on(room_msg::FriendStatesRsp, &Self::Handler_OpenFriendsList);
    on(room_msg::UserInfoRsp, &Self::Handler_OpenUserInfo);
    on(room_msg::DonateGoldRsp, &Self::Handler_DonateGoldRsp);
    on(room_msg::DonateGoldNotify, &Self::Handler_DonateGoldNotify);
    return true;
}

void Friends_MsgHandler::Handler_FriendAddReq(const ClientAddFriendRetransReq& req)
{
    // Only the player to whom the request is addressed gets it reported; for anybody else at the
    // table just the effect below is played.
    if (req.dst_username() == app::globalData().getLoginName())
        friendsObserver().onFriendAddReq(
            {req.src_username(), req.src_nickname(), tools::clampToInt(req.src_portrait_id())});

    // The whole table sees the envelope fly.
    UILayer* uiLayer = tableView().uiLayer();
    CHECK_PTR_AS("fishLayer", uiLayer);
    uiLayer->addfriendEffect(req.src_username(), req.dst_username());
}

void Friends_MsgHandler::Handler_AddFrined(const ClientAddFriendRsp& rsp)
{
    const S_ClientFriendStaticData record = social::recordOf(rsp);
    // Both outcomes are filed as a new system message about the other player, but only an actual
    // new friend is reported to the observer.
    const bool added = social::makesAFriend(rsp);
    if (added)
        friendsObserver().onAddFriend(record);
    messageModule().fileAbout(record, added ? MsgInfo::kFriendAdded : MsgInfo::kRequestFailed);
}

void Friends_MsgHandler::Handler_DelFrined(const ClientRemoveFriendRsp& rsp)
{
    // A refused removal changes nothing here, so the friend stays in the list.
    if (rsp.result() == 0)
        friendsObserver().onDelFriend(rsp.dst_username());
}

void Friends_MsgHandler::Handler_OpenFriendsList(const ClientGetFriendDynamicDataRsp& rsp)
{
    // Reports an update and not an opening, because the chat box asks for the same states when it
    // opens: the answer must not bring up a friend list that the player has closed or never
    // opened.
    friendsObserver().onUpdateFriendsList(social::statesOf(rsp));
}

void Friends_MsgHandler::Handler_OpenUserInfo(const GetUserBaseinfoRsp& rsp)
{
    // Asked before the result is checked, so the module hears of a failed answer too and not only
    // of a successful one.
    const std::optional<ProfilePurpose> purpose = friendsModule().profileAnswered(rsp.query_username());
    if (rsp.result() != 0)
        return;
    const UI_UserInfo info = social::takeProfile(rsp.detail_info());

    // An empty purpose equals neither value, so a profile for which no purpose was noted changes
    // nothing.
    if (purpose == ProfilePurpose::Show) {
        // The store comes first: the refresh reads the friends from it, and the profile dialog
        // asks it whether this player is a friend.
        friendsData().centerSyncFriendInfoWithInfo(social::recordOf(info));
        Friends_ViewManage::refreshFriendList();
        friendsObserver().onOpenUserInfo(info);
    } else if (purpose == ProfilePurpose::KeepAsFriend) {
        friendsData().centerAddFriend(social::recordOf(info));
        Friends_ViewManage::refreshFriendList();
    }
}

void Friends_MsgHandler::Handler_DonateGoldRsp(const ClientFriendDonateGoldRsp& rsp)
{
    // Called for failed answers as well, so that each answer is counted against the gifts noted by
    // clickDonateGold.
    const std::optional<std::string> receiver = friendsModule().m_dequeDonateName.answered();
    if (rsp.result() != 0)
        return tableModel().PopupErrorBox(rsp.result());
    if (!receiver)
        return;
    FriendList* friendslist = Friends_ViewManage::friendList();
    CHECK_PTR(friendslist);
    friendslist->setHaveDonateGold(*receiver);
}

void Friends_MsgHandler::Handler_DonateGoldNotify(const ClientFriendDonateGoldNotify& notify)
{
    // Gifts are booked one by one: gifts of 100 and 50 give two messages and two additions, 150 in
    // all.
    for (const DonateGold& gift : notify.donatelist()) {
        messageModule().fileAsNew(social::messageOf(gift));
        app::globalData().addPropNum(gift.gold(), enPropNumType_gold, true);
        // Without a seat of their own the player still gets the gold in the global data; only the
        // seat's money is left alone.
        if (const Seat_Player_Info* mySeat = dataCenter().getMySeat())
            dataCenter().AddFishMoney(mySeat->seat_id, gift.gold());
    }
    // Once after the loop is enough, as the coin display then shows the sum of all the gifts.
    modelObserver().onUpdateUILayerCoin(modelObserver().getMyCannonBackID());
}

} // namespace fish
