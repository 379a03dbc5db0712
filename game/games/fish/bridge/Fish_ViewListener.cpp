/*
 * Connects the commands that views post as notifications with the code that carries them out.
 * `Init` registers one static handler for each notification name; when a view posts, its handler
 * unpacks the argument and calls the UI handler of the table model, or that of the friends, chat
 * or shop module. The handlers keep no state of their own, and the subscriptions live in
 * `m_observers`. `Init` has to run before the first command, since a notification posted earlier
 * finds no handler of this class.
 */
#include "game/games/fish/bridge/Fish_ViewListener.h"

#include "game/app/Notifications.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/games/fish/module/shopmall/ShopManage.h"

namespace fish {

namespace {

// Asks the module for its handler at each call instead of keeping a reference, so a handler
// exchanged in the meantime is picked up. The module must have one by the time a friend command
// arrives.
IFriends_UIHandler& friends()
{
    return *friendsModule().GetUIHandler();
}

IMessage_UIHandler& chat()
{
    return *messageModule().GetUIHandler();
}

} // namespace

// Plain names come from the table's own `notify` namespace. Those written with `app::notify::`
// belong to the application, so listeners outside the table can use them too, as the lobby does
// with `kCloseVoice`. A new command needs both a static handler and a line here; without the line,
// the handler is not called.
void Fish_ViewListener::Init()
{
    using namespace notify;
    m_observers.add(kShotBullet, ShotBullot);
    m_observers.add(kShotLight, ShotLight);
    m_observers.add(kFishBulletCrash, FishBulletCrash);
    m_observers.add(kLightBulletCrash, FishLightCrash);
    m_observers.add(kItemBulletCrash, BulletItemCrash);
    m_observers.add(kChangeBulletPower, ChangeBulletPower);
    m_observers.add(kUseTool, UseTool);
    m_observers.add(kClickAutoFire, ClickAutoFire);

    m_observers.add(kClickBeginGame, Click_BeginGame);
    m_observers.add(kEnterGameSuccessed, EnterGame_Successed);
    m_observers.add(kLeavingGameRoom, LeavingGameRoom);
    m_observers.add(kReleaseFishData, ReleaseFishData);

    m_observers.add(kOpenSetView, OpenSetView);
    m_observers.add(app::notify::kOpenVoice, OpenVoice);
    m_observers.add(app::notify::kCloseVoice, CloseVoice);
    m_observers.add(app::notify::kClickChangeUser, ClickChangeUser);
    m_observers.add(kOpenHelp, Click_OpenHelp);
    m_observers.add(kOpenTaskDialog, Click_OpenTaskDialog);
    m_observers.add(kTakeTaskAward, click_TakeTaskAward);

    m_observers.add(kOpenFriendView, OpenFriendView);
    m_observers.add(kClickShowUserInfo, ClickShowUserInfoView);
    m_observers.add(kClickOpenUser, Click_OpenUser);
    m_observers.add(kClickGetUserBaseInfo, Click_GetUserBaseInfo);
    m_observers.add(app::notify::kClickAddFriend, Click_AddFriend);
    m_observers.add(kFriendAddRsp, Click_AddFriendRsp);
    m_observers.add(app::notify::kClickDelFriend, Click_DelFriend);
    m_observers.add(kClickDonateGold, Click_DonateGold);

    m_observers.add(kClickOpenMessage, Click_OpenMessage);
    m_observers.add(kSendPrivateMessage, Click_SendPrivateMessage);
    m_observers.add(kSendRoomMessage, Click_SendRoomMessage);
    m_observers.add(kSendWorldMessage, Click_SendWorldMessage);

    m_observers.add(kOpenShopMallView, OpenShopMallView);
    m_observers.add(kExchangePhoneCard, Fish_ExchangePhoneCard);
    m_observers.add(kExchangeRealItem, Fish_ExchangeRealItem);
    m_observers.add(kOpenFreeGet, Fish_Click_OpenFreeGet);
    m_observers.add(app::notify::kClickFreeGet, ClickFreeGet);
    m_observers.add(app::notify::kClickOpenShopmallFreeGet, ClickOpenShopmall_freeGet);

    m_observers.add(kOpenFanKuiView, openFanKuiView);
    m_observers.add(kWriteNewFanKui, ClickSendCommitFanKui);
    m_observers.add(kAppendFanKui, AppendFanKui);
    m_observers.add(kOpenServiceDialog, openServiceDialog);
    m_observers.add(app::notify::kOpenOnlineService, Click_OpenOnlineService);
}

IFish_UIHandler& Fish_ViewListener::ui()
{
    return *tableModel().GetUIHandler();
}

// `lockFishId` is passed on whether or not `isLock` is set; the two travel together, and nothing
// is decided here.
void Fish_ViewListener::ShotBullot(const ShotBulletInfo& shot)
{
    ui().shotBullet(shot.angle, shot.bulletRate, shot.isLock, shot.lockFishId);
}

// Goes to the table model itself, while the other table commands go through its UI handler.
void Fish_ViewListener::ReleaseFishData()
{
    tableModel().ReleaseData();
}

void Fish_ViewListener::OpenFriendView()
{
    LOG_INFO("***** Click_OpenFriendsList");
    friends().clickOpenFriendsList();
}

// The notification names a seat, but the friends module looks users up by name, so the seat's
// record supplies the name.
void Fish_ViewListener::ClickShowUserInfoView(enCannonBack_ID cannonBackID)
{
    CHECK_TRUE_AS("pInfo->cannonBackID < enCannonBack_ID_max", isSeat(cannonBackID));
    friends().clickOpenUserInfo(dataCenter().getSeatPlayerInfo(cannonBackID)->userName);
}

// Ends in the same call as `ClickShowUserInfoView`, for senders that already know the name and
// need no seat.
void Fish_ViewListener::Click_OpenUser(const std::string& userName)
{
    LOG_INFO("***** Click_OpenUser");
    friends().clickOpenUserInfo(userName);
}

void Fish_ViewListener::Click_GetUserBaseInfo(const std::string& userName)
{
    LOG_INFO("***** Click_GetUserBaseInfo");
    friends().clickGetUserBaseInfo(userName);
}

void Fish_ViewListener::Click_AddFriend(const std::string& userName)
{
    LOG_INFO("***** Click_AddFriend");
    friends().clickAddFriend(userName);
}

void Fish_ViewListener::Click_AddFriendRsp(const S_OtherAddFriendRsp& answer)
{
    LOG_INFO("***** Click_AddFriendRsp");
    friends().clickAddFriendRsp(answer);
}

void Fish_ViewListener::Click_DelFriend(const std::string& userName)
{
    LOG_INFO("***** Click_DelFriend");
    friends().clickDelFriend(userName);
}

void Fish_ViewListener::Click_DonateGold(const std::string& userName)
{
    LOG_INFO("***** Click_DonateGold");
    friends().clickDonateGold(userName);
}

void Fish_ViewListener::Click_OpenMessage()
{
    chat().clickOpenChatBox();
}

void Fish_ViewListener::Click_SendPrivateMessage(const S_PrivateMsgInfo& line)
{
    chat().clickSendPrivateMessage(line);
}

void Fish_ViewListener::Click_SendRoomMessage(const S_TableMsgInfo& line)
{
    chat().clickSendRoomMessage(line);
}

// `line` is not const because handling it leaves a mark in the sender's object, which other
// listeners to the same notification can then see.
void Fish_ViewListener::Click_SendWorldMessage(S_WorldMsgInfo& line)
{
    LOG_INFO("***** Click_SendWorldMessage");
    // `std::exchange` sets the flag and returns its old value. On a first pass it returns false,
    // so the message is sent; on a second pass with the same object it returns true, and nothing
    // happens. As the flag is set before the call, even a notification repeated from within the
    // sending would not send twice.
    if (!std::exchange(line.m_isHandled, true))
        chat().clickSendWorldMessage(line);
}

void Fish_ViewListener::OpenShopMallView()
{
    LOG_INFO("***** OpenShopMallView");
    ShopManage::GetInstance()->GetUIHandler()->clickOpenShopmall();
}

void Fish_ViewListener::Fish_ExchangePhoneCard(const PhoneCardExchangeForm& form)
{
    ui().Fish_ExchangePhoneCard(form.exchangeId, form.phone);
}

void Fish_ViewListener::Fish_ExchangeRealItem(const GoodsExchangeForm& form)
{
    ui().Fish_ExchangeRealItem(form.exchangeId, form.name, form.phone, form.address);
}

} // namespace fish
