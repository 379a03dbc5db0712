// The notifications that pass between the lobby, the table, the shared dialogs and the platform layer, and the
// records that they carry. Those that stay within the lobby or within the table are named there.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Notifications.h"
#include "game/app/GlobalData.h"
#include "game/app/IGameStarter.h"

#include <cstdint>
#include <string>
#include <vector>

struct S_PropNumChange_Info {
    enPropNumType type;
    std::int64_t value;
};

struct S_RechargeFinished_Info {
    int itemId;
    int itemType; ///< 0 gold, 1 an item
};

struct S_LoginAccount {
    std::string userName;
    std::string password;
};

/// One notice for the scrolling bar, in segments from left to right.
struct Event_AddRaseMessage {
    struct _msg {
        std::string text;
        engine::Color color;
    };

    std::vector<_msg> segments;
    int count = 1; ///< handed on to the bar with the notice
};

namespace hall {
struct S_ModifyUserInfo {
    std::string nickName;
    int portraitId = 0;
    int sex = 0;
    int cityId = 0;
};
} // namespace hall

namespace app::notify {

using engine::Notification;

// The player's way through the game.
inline constexpr Notification<> kLoginSuccess{"LoginSuccess"};
inline constexpr Notification<> kWillEnterGame{"willEnterGame"};
inline constexpr Notification<const enBackSeason> kGameBackToHall{"GameBackToHall"};
inline constexpr Notification<> kGameBackHallSuccess{"GameBackHallSuccess"};
inline constexpr Notification<> kWillQuitGame{"WillQuitGame"};
inline constexpr Notification<> kClickChangeUser{"ClickChangeUser"};
inline constexpr Notification<const S_LoginAccount> kChangeUserLogin{"ChangeUserLogin"};
/// True at first; a dialog that takes the key for itself sets it to false.
inline constexpr Notification<bool> kEnterBackKey{"event_enterBackKey"};

// The player's gold, items and profile.
inline constexpr Notification<const S_PropNumChange_Info> kChangePropNumberValue{"event_changePropNumberValue"};
inline constexpr Notification<const S_RechargeFinished_Info> kRechargeFinished{"event_rechargeFinished"};
inline constexpr Notification<> kPlayerInfoChanged{"PlayerInfoChanged"};
inline constexpr Notification<const hall::S_ModifyUserInfo> kModifyUser{"modify_user"};
inline constexpr Notification<> kNoCoin{"NoCoin"};

// Sound. The volume runs from 0 to 100.
inline constexpr Notification<> kOpenVoice{"OpenVoice"};
inline constexpr Notification<> kCloseVoice{"CloseVoice"};
inline constexpr Notification<const int> kChangeVoiceNum{"ChangeVoiceNum"};

// Free coins. True shows the button.
inline constexpr Notification<> kClickFreeGet{"ClickFreeGet"};
inline constexpr Notification<> kClickOpenShopmallFreeGet{"ClickOpenShopmall_freeGet"};
inline constexpr Notification<> kCloseFreeGetDialog{"closeFreeGetDialog"};
inline constexpr Notification<const bool> kShowOrHideFreeGetBtn{"showOrHideFreeGetBtn"};

// Dialogs.
inline constexpr Notification<> kOpenSet{"open_set"};
inline constexpr Notification<> kOpenShopmall{"open_shopmall"};
inline constexpr Notification<> kOpenSignin{"open_signin"};
inline constexpr Notification<> kOpenOnlineService{"Click_OpenOnlineService"};

// Other players, each by user name.
inline constexpr Notification<const std::string> kOpenUser{"open_user"};
inline constexpr Notification<const std::string> kClickAddFriend{"clickAddFriend"};
inline constexpr Notification<const std::string> kClickDelFriend{"clickDelFriend"};

// Friends and messages.
inline constexpr Notification<> kGetFriendsStaticInfo{"GetFriendsStaticInfo"};
/// Whether there are unread messages.
inline constexpr Notification<const bool> kHallHaveNewMsg{"HallHaveNewMsg"};
inline constexpr Notification<const Event_AddRaseMessage> kAddRaseMessage{"event_addRaseMessage"};

} // namespace app::notify
