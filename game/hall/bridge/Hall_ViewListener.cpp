/*
 * Ties the lobby's notifications to the handlers declared in the header. Init() registers them
 * group by group, and from then on a posted command runs its static handler, which fetches the
 * model's or the friends module's interface and makes one call. The two chat commands are the
 * special case: their records are writable, and a flag in them makes sure that a message is sent
 * once even if several observers receive it.
 */
#include "game/hall/bridge/Hall_ViewListener.h"

#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/model/friends/Hall_FriendsManage.h"

#include <utility>

namespace hall {

// Looked up at each command, so no handler pointer is stored here. The model must be able to
// supply one before the first command arrives; Hall::init() therefore sets up the model before the
// bridge.
IHall_UIHandler& Hall_ViewListener::ui()
{
    return *model().GetUIHandler();
}

IFriends_UIHandler& Hall_ViewListener::friends()
{
    return *Hall_FriendsManage::GetInstance()->GetUIHandler();
}

void Hall_ViewListener::Init()
{
    m_observers.add(notify::kEnterLoginView, Enter_LoginView);
    // The notification's type decides what the handler takes: this one carries a const
    // std::string, which arrives as a const reference. A handler with an unsuitable parameter
    // should not be paired with it.
    m_observers.add(notify::kVersionCheckOut, VersoinCheckOut);
    m_observers.add(notify::kClickQuickLogin, ClickQuickLogin);
    m_observers.add(notify::kChangeUserLogin, ChangeUserLogin);
    m_observers.add(notify::kClickChangeUser, ClickChangeUser);
    m_observers.add(notify::kRegisterUser, ClickRegister);
    m_observers.add(notify::kWillQuitGame, WillQuitGame);

    m_observers.add(notify::kEnterRoomSelect, EnterRoomSelect);
    m_observers.add(notify::kClickEnterRoom, ClickEnterRoom);
    m_observers.add(notify::kGameBackToHall, GameBackToHall);
    m_observers.add(notify::kClickFishHallSelected, ClickFishHallSelected);
    m_observers.add(notify::kClickPlayGame, GameHall_ClickPlayGame);

    m_observers.add(notify::kOpenSignin, Click_OpenSignin);
    m_observers.add(notify::kSignin, Click_Signin);
    m_observers.add(notify::kOpenFreeGet, Click_OpenFreeGet);
    m_observers.add(notify::kClickFreeGet, ClickFreeGet);
    m_observers.add(notify::kOpenShopmall, Click_OpenShopmall);
    m_observers.add(notify::kClickOpenShopmallFreeGet, ClickOpenShopmall_freeGet);
    m_observers.add(notify::kOpenDiamondRecharge, Click_OpenDiamondRecharge);
    m_observers.add(notify::kOpenCoinRecharge, Click_OpenCoinRecharge);
    m_observers.add(notify::kExchangePhoneCard, Hall_ExchangePhoneCard);
    m_observers.add(notify::kExchangeRealItem, Hall_ExchangeRealItem);
    m_observers.add(notify::kOpenRankingList, Click_OpenRankingList);
    m_observers.add(notify::kUpdateCoinsRanking, click_updateCoinsRanking);
    m_observers.add(notify::kUpdatePhoneCardRanking, click_updatePhoneCardRanking);

    m_observers.add(notify::kBindMail, Click_BindMail);
    m_observers.add(notify::kOpenHelp, Click_OpenHelp);
    m_observers.add(notify::kOpenOnlineService, Click_OpenOnlineService);
    m_observers.add(notify::kOpenSet, Click_OpenSet);
    m_observers.add(notify::kChangeVoiceNum, ChangeVoiceNum);
    m_observers.add(notify::kCloseVoice, CloseVoice);
    m_observers.add(notify::kOpenVoice, OpenVoice);

    // Part of the same registration: without this call the friend, profile and chat commands would
    // have no handler here.
    observeFriendCommands();
}

void Hall_ViewListener::observeFriendCommands()
{
    m_observers.add(notify::kGetFriendsStaticInfo, GetFriendsStaticInfo);
    m_observers.add(notify::kGetFriendsStaticInfoByID, GetFriendsStaticInfoByID);
    m_observers.add(notify::kOpenUser, Click_OpenUser);
    m_observers.add(notify::kModifyUser, Click_ModifyUser);
    m_observers.add(notify::kModifyPassword, Click_ModifyPassWord);
    m_observers.add(notify::kOpenFriendList, Click_OpenFriendsList);
    m_observers.add(notify::kDonateGold, Click_DonateGold);
    m_observers.add(notify::kClickDelFriend, Click_DelFriend);
    m_observers.add(notify::kOpenMessage, Click_OpenMessage);
    m_observers.add(notify::kSendPrivateMessage, Click_SendPrivateMessage);
    m_observers.add(notify::kSendWorldMessage, Click_SendWorldMessage);
}

void Hall_ViewListener::Click_SendPrivateMessage(S_PrivateMsgInfo& message)
{
    // exchange() sets the flag and returns its old value in one step. The first observer gets
    // false and sends; a later one gets true and does nothing. The flag is set before the send, so
    // it already holds while the send runs.
    if (!std::exchange(message.m_isHandled, true))
        friends().clickSendPrivateMessage(message);
}

void Hall_ViewListener::Click_SendWorldMessage(S_WorldMsgInfo& message)
{
    // The same rule as for private messages. The flag belongs to the record, so every new message
    // needs a fresh record with the flag false.
    if (!std::exchange(message.m_isHandled, true))
        friends().clickSendWorldMessage(message);
}

} // namespace hall
