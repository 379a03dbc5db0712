// The commands that the lobby's screens post to its model, with the records that they carry. Those that the table or
// the shared dialogs use too are in game/app/Notifications.h.
#pragma once

#include "game/app/Notifications.h"

#include <string>
#include <vector>

namespace hall {

struct UI_ClickRegister {
    std::string username;
    std::string nickname;
    std::string password;
    std::string passwordAgain;
};

struct S_ModifyPassWord {
    std::string password; ///< the new one, as typed
};

struct S_PrivateMsgInfo {
    std::string m_userName; ///< of the receiver
    std::string m_content;
    bool m_isHandled = false; ///< set by the observer that sends it, so that no other does
};

struct S_WorldMsgInfo {
    std::string m_content;
    bool m_isHandled = false;
};

struct PhoneCardExchangeForm {
    int exchangeId = 0;
    std::string phoneNumber;
};

struct GoodsExchangeForm {
    int exchangeId = 0;
    std::string recipient;
    std::string phoneNumber;
    std::string address;
};

struct MailBindForm {
    std::string mail;
    std::string mailAgain;
};

namespace notify {

using namespace app::notify;

// Logging in.
inline constexpr Notification<> kEnterLoginView{"EnterLoginView"};
inline constexpr Notification<const std::string> kVersionCheckOut{"VersionCheckOut"}; ///< the client's version
inline constexpr Notification<> kClickQuickLogin{"ClickQuickLogin"};
inline constexpr Notification<const UI_ClickRegister> kRegisterUser{"registeruser"};

// Rooms.
inline constexpr Notification<> kEnterRoomSelect{"EnterRoomSelect"};
inline constexpr Notification<const int> kClickEnterRoom{"ClickEnterRoom"}; ///< the room's index
inline constexpr Notification<const std::string> kClickFishHallSelected{"ClickFishHallSelected"};
inline constexpr Notification<const int> kClickPlayGame{"GameHall_ClickPlayGame"};

// Rewards, the shop and the rankings.
inline constexpr Notification<const int> kSignin{"signin"}; ///< the day
inline constexpr Notification<> kOpenFreeGet{"Click_OpenFreeGet"};
inline constexpr Notification<> kOpenDiamondRecharge{"open_diamond_recharge"};
inline constexpr Notification<> kOpenCoinRecharge{"open_coin_recharge"};
inline constexpr Notification<const PhoneCardExchangeForm> kExchangePhoneCard{"Hall_ExchangePhoneCard"};
inline constexpr Notification<const GoodsExchangeForm> kExchangeRealItem{"Hall_ExchangeRealItem"};
inline constexpr Notification<> kOpenRankingList{"Click_OpenRankingList"};
inline constexpr Notification<> kUpdateCoinsRanking{"click_updateCoinsRanking"};
inline constexpr Notification<> kUpdatePhoneCardRanking{"click_updatePhoneCardRanking"};

// The player's account, and help.
inline constexpr Notification<const S_ModifyPassWord> kModifyPassword{"modify_passwd"};
inline constexpr Notification<const MailBindForm> kBindMail{"Click_BindMail"};
inline constexpr Notification<> kBindMailSuccess{"bindMailSuccess"}; ///< from the model
inline constexpr Notification<> kOpenHelp{"open_help"};

// Friends and messages.
inline constexpr Notification<> kOpenFriendList{"open_friendList"};
inline constexpr Notification<const std::vector<std::string>> kGetFriendsStaticInfoByID{"GetFriendsStaticInfoByID"};
inline constexpr Notification<const std::string> kDonateGold{"hallClickDonateGold"}; ///< a user name
inline constexpr Notification<> kOpenMessage{"open_message"};
inline constexpr Notification<S_PrivateMsgInfo> kSendPrivateMessage{"Hall_SendPrivateMessage"};
inline constexpr Notification<S_WorldMsgInfo> kSendWorldMessage{"Hall_SendWorldMessage"};

} // namespace notify
} // namespace hall
