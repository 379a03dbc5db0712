// The notifications that pass between the lobby, the table, the shared dialogs and the platform layer, each with its
// object if it has one. Those that stay within the lobby or within the table are named there.
#pragma once

namespace app::notify {

// The player's way through the game.
inline constexpr char kLoginSuccess[] = "LoginSuccess";
inline constexpr char kWillEnterGame[] = "willEnterGame";
inline constexpr char kGameBackToHall[] = "GameBackToHall"; ///< enBackSeason*
inline constexpr char kGameBackHallSuccess[] = "GameBackHallSuccess";
inline constexpr char kWillQuitGame[] = "WillQuitGame";
inline constexpr char kChangeUserLogin[] = "ChangeUserLogin"; ///< S_LoginAccount*
/// bool*, true at first; a dialog that takes the key for itself sets it to false.
inline constexpr char kEnterBackKey[] = "event_enterBackKey";

// The player's gold, items and profile.
inline constexpr char kChangePropNumberValue[] = "event_changePropNumberValue"; ///< S_PropNumChange_Info*
inline constexpr char kRechargeFinished[] = "event_rechargeFinished";           ///< S_RechargeFinished_Info*
inline constexpr char kPlayerInfoChanged[] = "PlayerInfoChanged";
inline constexpr char kModifyUser[] = "modify_user"; ///< hall::S_ModifyUserInfo*
inline constexpr char kNoCoin[] = "NoCoin";

// Sound.
inline constexpr char kOpenVoice[] = "OpenVoice";
inline constexpr char kCloseVoice[] = "CloseVoice";
inline constexpr char kChangeVoiceNum[] = "ChangeVoiceNum"; ///< the volume, 0 to 100, as a plain integer

// Free coins.
inline constexpr char kClickFreeGet[] = "ClickFreeGet";
inline constexpr char kClickOpenShopmallFreeGet[] = "ClickOpenShopmall_freeGet";
inline constexpr char kCloseFreeGetDialog[] = "closeFreeGetDialog";
inline constexpr char kShowOrHideFreeGetBtn[] = "showOrHideFreeGetBtn"; ///< 1 to show, as a plain integer

// Dialogs.
inline constexpr char kOpenSet[] = "open_set";
inline constexpr char kOpenShopmall[] = "open_shopmall";
inline constexpr char kOpenSignin[] = "open_signin";
inline constexpr char kOpenUser[] = "open_user"; ///< std::string*, a user name
inline constexpr char kOpenOnlineService[] = "Click_OpenOnlineService";

// Friends and messages.
inline constexpr char kClickAddFriend[] = "clickAddFriend"; ///< std::string*, a user name
inline constexpr char kClickDelFriend[] = "clickDelFriend"; ///< std::string*, a user name
inline constexpr char kGetFriendsStaticInfo[] = "GetFriendsStaticInfo";
inline constexpr char kHallHaveNewMsg[] = "HallHaveNewMsg";       ///< bool*: there are unread messages
inline constexpr char kAddRaseMessage[] = "event_addRaseMessage"; ///< Event_AddRaseMessage*

} // namespace app::notify

struct S_RechargeFinished_Info {
    int itemId;
    int itemType; ///< 0 gold, 1 an item
};
