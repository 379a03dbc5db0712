// The notifications of the table, with their objects. Views never call the model: they post one of these commands and
// Fish_ViewListener hands it on. Those that the lobby hears too are in game/app/Notifications.h.
#pragma once

#include "engine/base/Notifications.h"
#include "game/app/GlobalData.h"
#include "game/games/fish/FishTypes.h"
#include "game/games/fish/paths/FishTrace.h"

namespace fish {

/// A bullet touched a fish.
struct CrashInfo {
    int fishId = 0;
    int bulletId = 0;
    int fishKind = 0;
    enCannonBack_ID seat = enCannonBack_ID_max;
    int bulletType = 0;
    bool isRobot = false; ///< the bullet is that of a robot seat which this client plays
};

/// A beam touched these fish.
struct Crash_Light_Fish {
    enCannonBack_ID seat = enCannonBack_ID_max;
    int lightId = 0;
    std::vector<unsigned> fishIds;
    std::vector<enFishKind> fishKinds;
};

struct Crash_Bullet_Item {
    int propId = 0;
    int bulletId = 0;
    int propKind = 0;
    enCannonBack_ID seat = enCannonBack_ID_max;
    int bulletType = 0;
};

struct ShotBulletInfo {
    float angle = 0;
    int bulletRate = 1;
    bool isLock = false;
    int lockFishId = kNoFish;
};

struct UseToolInfo {
    enCannonBack_ID target = enCannonBack_ID_max;
    enItemsType type = enItemsType_Max;
};

/// The player's answer to a friend request.
struct S_OtherAddFriendRsp {
    static constexpr int kRefuse = 0;
    static constexpr int kAgree = 1;

    int m_answer = kRefuse;
    std::string m_userName; ///< of the player who asked
    std::string m_nickName;
    int m_portraitId = 0;
};

struct S_PrivateMsgInfo {
    std::string m_userName; ///< of the receiver
    std::string m_content;
};

struct S_TableMsgInfo {
    std::string m_content;
    unsigned m_messageId = 0;
};

struct S_WorldMsgInfo {
    std::string m_content;
    bool m_isHandled = false; ///< set by the first listener that sends it
};

struct FanKuiPostInfo {
    int number = 0; ///< the opinion type of a new report, the opinion id of an addition
    std::string text;
};

struct PhoneCardExchangeForm {
    int exchangeId = 0;
    std::string phone;
};

struct GoodsExchangeForm {
    int exchangeId = 0;
    std::string name;
    std::string phone;
    std::string address;
};

namespace notify {

template <class Object>
using With = engine::Notification<const Object>;
using Plain = engine::Notification<>;

// Shooting and items.
inline constexpr With<ShotBulletInfo> kShotBullet{"ShotBullet"};
inline constexpr With<float> kShotLight{"ShotLight"}; ///< the angle
inline constexpr With<CrashInfo> kFishBulletCrash{"FishBulletCrash"};
inline constexpr With<Crash_Light_Fish> kLightBulletCrash{"LightBulletCrash"};
inline constexpr With<Crash_Bullet_Item> kItemBulletCrash{"ItemBulletCrash"};
inline constexpr With<int> kChangeBulletPower{"ChangeBulletPower"}; ///< the new bullet rate, not a step
inline constexpr With<UseToolInfo> kUseTool{"UseTool"};
inline constexpr Plain kClickAutoFire{"clickautofire"};

// Coming and going.
inline constexpr Plain kClickBeginGame{"clickBeginGame"};
inline constexpr Plain kEnterGameSuccessed{"EnterGame_Successed"};
inline constexpr Plain kLeavingGameRoom{"LeavingGameRoom"};
inline constexpr Plain kReleaseFishData{"ReleaseFishData"};

// Menus.
inline constexpr Plain kOpenSetView{"openSetView"};
inline constexpr Plain kOpenHelp{"Click_GameOpenHelp"};
inline constexpr Plain kOpenFreeGet{"Fish_Click_OpenFreeGet"};
inline constexpr Plain kOpenServiceDialog{"openServiceDialog"};
inline constexpr Plain kOpenTaskDialog{"Open_TaskDialog"};
inline constexpr Plain kTakeTaskAward{"click_TakeTaskAward"};

// Friends and chat. The strings are user names.
inline constexpr Plain kOpenFriendView{"openFriendView"};
inline constexpr With<std::string> kClickDonateGold{"clickDonateGold"};
inline constexpr With<S_OtherAddFriendRsp> kFriendAddRsp{"FriendAddRsp"};
inline constexpr With<enCannonBack_ID> kClickShowUserInfo{"ClickShowUserInfo"};
inline constexpr With<std::string> kClickOpenUser{"clickOpenUser"};
inline constexpr With<std::string> kClickGetUserBaseInfo{"clickGetUserBaseInfo"};
inline constexpr Plain kClickOpenMessage{"ClickOpenMessage"};
inline constexpr With<S_PrivateMsgInfo> kSendPrivateMessage{"Fish_SendPrivateMessage"};
inline constexpr With<S_TableMsgInfo> kSendRoomMessage{"Fish_SendRoomMessage"};
inline constexpr engine::Notification<S_WorldMsgInfo> kSendWorldMessage{"Fish_SendWorldMessage"};

// Shop and feedback.
inline constexpr Plain kOpenShopMallView{"openShopMallView"};
inline constexpr With<PhoneCardExchangeForm> kExchangePhoneCard{"Fish_ExchangePhoneCard"};
inline constexpr With<GoodsExchangeForm> kExchangeRealItem{"Fish_ExchangeRealItem"};
inline constexpr Plain kOpenFanKuiView{"openFanKuiView"};
inline constexpr With<FanKuiPostInfo> kWriteNewFanKui{"WriteNewFanKui"};
inline constexpr With<FanKuiPostInfo> kAppendFanKui{"AppendFanKui"};

// News rather than commands.
inline constexpr Plain kClickQuiteGameRoom{"ClickQuiteGameRoom"};   ///< the back-key layer asks whether to leave
inline constexpr With<enCannonBack_ID> kLoadedLight{"loadedLight"}; ///< that seat's light cannon is up
inline constexpr Plain kEnterNextMapSuccess{"EnterNextMapSuccess"};
inline constexpr Plain kNewFanKuiSuccess{"NewFanKuiSuccess"};
inline constexpr Plain kAppendFanKuiSuccess{"AppendFanKuiSuccess"};

} // namespace notify
} // namespace fish
