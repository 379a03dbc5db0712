// The message ids of the frame header, shared by the game and the stand-in server. The lobby session and the room
// session number their messages independently. Beside each id stands the com_protocol class of its body.
#pragma once

#include <cstdint>

namespace lobby_msg {
enum Id : std::uint16_t {
    RegisterReq = 1,           // RegisterUserReq
    RegisterRsp = 2,           // RegisterUserRsp
    ModifyPasswordReq = 3,     // ClientModifyPasswordReq
    ModifyPasswordRsp = 4,     // ClientModifyPasswordRsp
    ModifyUserInfoReq = 5,     // ModifyBaseinfoReq
    ModifyUserInfoRsp = 6,     // ModifyBaseinfoRsp
    LoginReq = 7,              // ClientLoginReq
    LoginRsp = 8,              // ClientLoginRsp
    LogoutNotify = 9,          // ClientLogoutNotify
    UserInfoReq = 11,          // GetUserBaseinfoReq
    UserInfoRsp = 12,          // GetUserBaseinfoRsp
    RoomListReq = 13,          // ClientGetHallReq
    RoomListRsp = 14,          // ClientGetHallRsp
    SigninListReq = 15,        // ClientGetLoginRewardListReq
    SigninListRsp = 16,        // ClientGetLoginRewardListRsp
    SigninReq = 17,            // ClientReceiveLoginRewardReq
    SigninRsp = 18,            // ClientReceiveLoginRewardRsp
    FriendStatesReq = 19,      // ClientGetFriendDynamicDataReq
    FriendStatesRsp = 20,      // ClientGetFriendDynamicDataRsp
    FriendRecordsReq = 21,     // ClientGetFriendStaticDataReq, answered by MultiUserInfoRsp
    MultiUserInfoReq = 22,     // GetMultiUserInfoReq
    MultiUserInfoRsp = 23,     // GetMultiUserInfoRsp
    AddFriendRsp = 24,         // ClientAddFriendRsp
    RemoveFriendReq = 25,      // ClientRemoveFriendReq
    RemoveFriendRsp = 26,      // ClientRemoveFriendRsp
    PrivateChatReq = 27,       // ClientPrivateChatReq
    PrivateChatRsp = 28,       // ClientPrivateChatRsp
    PrivateChatNotify = 29,    // ClientPrivateChatNotify
    WorldChatReq = 30,         // ClientWorldChatReq
    WorldChatRsp = 31,         // ClientWorldChatRsp
    WorldChatNotify = 32,      // ClientWorldChatNotify
    MallConfigReq = 33,        // GetMallConfigReq
    MallConfigRsp = 34,        // GetMallConfigRsp
    VersionCheckReq = 35,      // ClientCheckVersionReq
    VersionCheckRsp = 36,      // ClientCheckVersionRsp
    DeviceUsernameReq = 37,    // GetUsernameByIMEIReq
    DeviceUsernameRsp = 38,    // GetUsernameByIMEIRsp
    DonateGoldReq = 45,        // ClientFriendDonateGoldReq
    DonateGoldRsp = 46,        // ClientFriendDonateGoldRsp
    DonateGoldNotify = 47,     // ClientFriendDonateGoldNotify
    ExchangePhoneCardReq = 48, // ExchangePhoneCardReq
    ExchangePhoneCardRsp = 49, // ExchangePhoneCardRsp
    ExchangeGoodsReq = 50,     // ExchangeGoodsReq
    ExchangeGoodsRsp = 51,     // ExchangeGoodsRsp
    FreeGoldOfferReq = 52,     // NoGoldFreeGiveReq
    FreeGoldOfferRsp = 53,     // NoGoldFreeGiveRsp
    TakeFreeGoldReq = 54,      // ReceiveNoGoldFreeGiveReq
    TakeFreeGoldRsp = 55,      // ReceiveNoGoldFreeGiveRsp
    SystemMessageNotify = 57,  // ClientSystemMessageNotify
    BindMailReq = 58,          // AddMailBoxReq
    BindMailRsp = 59,          // AddMailBoxRsp
    PropertyChangeNotify = 60, // PersonPropertyNotify
    AdNoticeReq = 61,          // GetOverseasNotifyReq
    AdNoticeRsp = 62,          // GetOverseasNotifyRsp
    PurchaseReq = 63,          // GetOverseasRechargeTransactionReq
    PurchaseRsp = 64,          // GetOverseasRechargeTransactionRsp
    PurchaseCheckReq = 65,     // OverseasRechargeResultCheckReq
    PurchaseCheckRsp = 66,     // OverseasRechargeResultCheckRsp
    RankingReq = 77,           // ViewRankingListReq
    GoldRankingRsp = 78,       // ViewGoldRankingListRsp
    PhoneCardRankingRsp = 79,  // ViewTelephoneFareRankingListRsp
    FishRateReq = 80,          // ClientBuyuGetFishRateReq
    FishRateRsp = 81,          // ClientBuyuGetFishRateRsp
    RepeatLoginNotify = 100,   // ClientRepeatLoginNotify
};
} // namespace lobby_msg

namespace room_msg {
enum Id : std::uint16_t {
    VerifyReq = 1,             // ClientEnterRoomVerifyReq
    VerifyRsp = 2,             // ClientEnterRoomVerifyRsp
    EnterTableReq = 3,         // ClientBuyuEnterTableReq
    EnterTableRsp = 4,         // ClientBuyuEnterTableRsp
    EnterTableNotify = 5,      // ClientBuyuEnterTableNotify
    SetBulletRateReq = 6,      // ClientBuyuSetBulletRateReq
    SetBulletRateRsp = 7,      // ClientBuyuSetBulletRateRsp
    SetBulletRateNotify = 8,   // ClientBuyuSetBulletRateNotify
    ShootBulletReq = 9,        // ClientBuyuShootBulletReq
    ShootBulletRsp = 10,       // ClientBuyuShootBulletRsp
    ShootBulletNotify = 11,    // ClientBuyuShootBulletNotify
    HitFishReq = 12,           // ClientBuyuHitFishReq
    HitFishRsp = 13,           // ClientBuyuHitFishRsp
    HitFishNotify = 14,        // ClientBuyuHitFishNotify
    QuitReq = 15,              // ClientBuyuQuitReq
    QuitRsp = 16,              // ClientBuyuQuitRsp
    QuitNotify = 17,           // ClientBuyuQuitNotify
    ChangeSceneNotify = 18,    // ClientBuyuChangeSceneNotify
    AddFishTraceNotify = 19,   // ClientBuyuAddFishTraceNotify
    RoomClosedNotify = 20,     // no body
    AddFriendReq = 21,         // ClientAddFriendReq
    AddFriendRelayReq = 22,    // ClientAddFriendRetransReq, from the server
    AddFriendRelayRsp = 23,    // ClientAddFriendRetransRsp, from the client
    AddFriendRsp = 24,         // ClientAddFriendRsp
    UserInfoReq = 26,          // GetUserBaseinfoReq
    UserInfoRsp = 27,          // GetUserBaseinfoRsp
    RemoveFriendReq = 28,      // ClientRemoveFriendReq
    RemoveFriendRsp = 29,      // ClientRemoveFriendRsp
    FriendStatesReq = 30,      // ClientGetFriendDynamicDataReq
    FriendStatesRsp = 31,      // ClientGetFriendDynamicDataRsp
    PrivateChatReq = 32,       // ClientPrivateChatReq
    PrivateChatRsp = 33,       // ClientPrivateChatRsp
    PrivateChatNotify = 34,    // ClientPrivateChatNotify
    TableChatReq = 35,         // ClientTableChatReq
    TableChatRsp = 36,         // ClientTableChatRsp
    TableChatNotify = 37,      // ClientTableChatNotify
    WorldChatReq = 38,         // ClientWorldChatReq
    WorldChatRsp = 39,         // ClientWorldChatRsp
    WorldChatNotify = 40,      // ClientWorldChatNotify
    UsePropReq = 41,           // ClientBuyuUsePropReq
    UsePropRsp = 42,           // ClientBuyuUsePropRsp
    UsePropNotify = 43,        // ClientBuyuUsePropNotify
    ShootLightReq = 44,        // ClientBuyuShootLightReq
    ShootLightRsp = 45,        // ClientBuyuShootLightRsp
    ShootLightNotify = 46,     // ClientBuyuShootLightNotify
    LightHitFishReq = 47,      // ClientBuyuLightHitFishReq
    LightHitFishRsp = 48,      // ClientBuyuLightHitFishRsp
    LightHitFishNotify = 49,   // ClientBuyuLightHitFishNotify
    HitPropReq = 50,           // ClientBuyuHitPropReq
    HitPropRsp = 51,           // ClientBuyuHitPropRsp
    HitPropNotify = 52,        // ClientBuyuHitPropNotify
    AddPropTraceNotify = 53,   // ClientBuyuAddPropTraceNotify
    VersionCheckReq = 54,      // ClientCheckVersionReq
    VersionCheckRsp = 55,      // ClientCheckVersionRsp
    MallConfigReq = 56,        // GetMallConfigReq
    MallConfigRsp = 57,        // GetMallConfigRsp
    OpinionReq = 58,           // ClientOpinionInfoReq
    OpinionRsp = 59,           // ClientOpinionInfoRsp
    FormationOverNotify = 60,  // no body
    NewOpinionReq = 63,        // UploadNewOpinionReq
    NewOpinionRsp = 64,        // UploadNewOpinionRsp
    OpinionReplyNotify = 65,   // CsReplyOpinionNotify
    AppendOpinionReq = 66,     // UserAddOpinionAskReq
    AppendOpinionRsp = 67,     // UserAddOpinionAskRsp
    GoldLimitNotify = 68,      // no body
    DonateGoldReq = 69,        // ClientFriendDonateGoldReq
    DonateGoldRsp = 70,        // ClientFriendDonateGoldRsp
    DonateGoldNotify = 71,     // ClientFriendDonateGoldNotify
    ExchangePhoneCardReq = 76, // ExchangePhoneCardReq
    ExchangePhoneCardRsp = 77, // ExchangePhoneCardRsp
    ExchangeGoodsReq = 78,     // ExchangeGoodsReq
    ExchangeGoodsRsp = 79,     // ExchangeGoodsRsp
    PropertyChangeNotify = 80, // ClientAttributeChangeNotify
    FreeGoldOfferReq = 81,     // NoGoldFreeGiveReq
    FreeGoldOfferRsp = 82,     // NoGoldFreeGiveRsp
    TakeFreeGoldReq = 83,      // ReceiveNoGoldFreeGiveReq
    TakeFreeGoldRsp = 84,      // ReceiveNoGoldFreeGiveRsp
    SystemMessageNotify = 85,  // ClientSystemMessageNotify
    GoldLimitQuitReq = 86,     // no body
    GoldLimitQuitRsp = 87,     // no body
    RobotProxyNotify = 88,     // ClientProxyOtherNotify
    ShootBulletProxyReq = 89,  // ClientBuyuShootBulletProxyReq
    HitFishProxyReq = 90,      // ClientBuyuHitFishProxyReq
    UsePropProxyReq = 91,      // ClientBuyuUsePropProxyReq
    ShootLightProxyReq = 92,   // ClientBuyuShootLightProxyReq
    LightHitFishProxyReq = 93, // ClientBuyuLightHitFishProxyReq
    LevelUpNotify = 94,        // ClientBuyuLevelUpNotify
    VideoRewardReq = 95,       // GetOverseasVideoRewardReq
    VideoRewardRsp = 96,       // GetOverseasVideoRewardRsp
    PurchaseReq = 97,          // GetOverseasRechargeTransactionReq
    PurchaseRsp = 98,          // GetOverseasRechargeTransactionRsp
    PurchaseCheckReq = 99,     // OverseasRechargeResultCheckReq
    PurchaseCheckRsp = 100,    // OverseasRechargeResultCheckRsp
    ForceQuitNotify = 105,     // ClientPlayerQuitNotify
    TaskStatusReq = 106,       // ViewTaskStatusReq
    TaskProgressNotify = 107,  // UpdateTaskProgressNotify
    TaskRewardNotify = 108,    // TaskRewardNotify
    TakeTaskRewardReq = 109,   // ReceiveTaskRewardReq
    TakeTaskRewardRsp = 110,   // ReceiveTaskRewardRsp
    ItemChangeNotify = 111,    // ClientPropItemChangeNotify
    FishRateReq = 112,         // ClientBuyuGetFishRateReq
    FishRateRsp = 113,         // ClientBuyuGetFishRateRsp
};
} // namespace room_msg

// The one UDP exchange. The id of its answer is not looked at.
namespace directory_msg {
enum Id : std::uint16_t {
    LoginListReq = 1, // ClientGetLoginListReq
    LoginListRsp = 2, // ClientGetLoginListRsp
};
} // namespace directory_msg
