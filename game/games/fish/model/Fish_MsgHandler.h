// What the room's messages do to the table: each handler updates the model and tells the views through the observer.
// The handlers keep no state. A member of the table model; its registrations end with it.
#pragma once

#include "game/app/App.h"
#include "game/games/fish/FishTypes.h"
#include "game/tools/MsgDispatcher.h"
#include "protoc/MessageIds.h"

namespace com_protocol {
class ClientAttributeChangeNotify;
class ClientBuyuAddFishTraceNotify;
class ClientBuyuAddPropTraceNotify;
class ClientBuyuChangeSceneNotify;
class ClientBuyuEnterTableNotify;
class ClientBuyuEnterTableRsp;
class ClientBuyuGetFishRateRsp;
class ClientBuyuHitFishNotify;
class ClientBuyuHitFishRsp;
class ClientBuyuHitPropNotify;
class ClientBuyuHitPropRsp;
class ClientBuyuLevelUpNotify;
class ClientBuyuLightHitFishNotify;
class ClientBuyuLightHitFishRsp;
class ClientBuyuQuitNotify;
class ClientBuyuQuitRsp;
class ClientBuyuSetBulletRateNotify;
class ClientBuyuSetBulletRateRsp;
class ClientBuyuShootBulletNotify;
class ClientBuyuShootBulletRsp;
class ClientBuyuShootLightNotify;
class ClientBuyuShootLightRsp;
class ClientBuyuUsePropNotify;
class ClientBuyuUsePropRsp;
class ClientCheckVersionRsp;
class ClientEnterRoomVerifyRsp;
class ClientOpinionInfoRsp;
class ClientPlayerQuitNotify;
class ClientPropItemChangeNotify;
class CsReplyOpinionNotify;
class ExchangeGoodsRsp;
class ExchangePhoneCardRsp;
class NoGoldFreeGiveRsp;
class ReceiveNoGoldFreeGiveRsp;
class ReceiveTaskRewardRsp;
class TaskRewardNotify;
class UpdateTaskProgressNotify;
class UploadNewOpinionRsp;
class UserAddOpinionAskRsp;
} // namespace com_protocol

namespace fish {

class Fish_MsgHandler : public tools::IMsgObserver {
public:
    ~Fish_MsgHandler() override;
    bool Init();

    /// Credits the player's counter and seat with gold that no catch brings, and so tells the seat's panel here. False,
    /// and logged, when the player has no seat.
    static bool grantMyGold(std::int64_t amount, tools::Site site = tools::Site::here());

private:
    /// What merely shows play is not worth catching up on after a while in the background.
    enum Background { kKeep, kDrop };

    template <class Message>
    void on(room_msg::Id id, void (*handler)(const Message&), Background background = kKeep,
            tools::Site site = tools::Site::here())
    {
        registerMsgObserver(tools::enServiceType_room, id, [=](const void* data, int length) {
            if (background == kDrop && app::App::getInstance()->m_inBackground)
                return;
            Message message;
            if (tools::parseBody(message, data, length, site))
                handler(message);
        });
    }
    /// For a handler that does not read the body. Handlers of one id run in the order of their registration.
    void on(room_msg::Id id, void (*handler)());

    /// Shows the error box for a result other than 0.
    static bool refused(int result);
    /// Credits the player's own counter and seat. Null, and logged, when the player has no seat.
    static const Seat_Player_Info* addMyGold(std::int64_t amount, tools::Site site = tools::Site::here());

    // Entering and leaving
    void registerRoomHandlers();
    static void Handler_EnterRoom(const com_protocol::ClientEnterRoomVerifyRsp& rsp);
    static void Handler_EnterTable(const com_protocol::ClientBuyuEnterTableRsp& rsp);
    static void Handler_PlayerEnterTableNotify(const com_protocol::ClientBuyuEnterTableNotify& notice);
    static void Handler_PlayerQuitNotify(const com_protocol::ClientBuyuQuitNotify& notice);
    static void Handler_QuitRoom(const com_protocol::ClientBuyuQuitRsp& rsp);
    static void Handler_RoomForceQuit();
    static void Handler_ForceQuit(const com_protocol::ClientPlayerQuitNotify& notice);
    static void Handler_BeyondRoomCoinUp();
    static void Handler_BeyondRoomCoin_QuitRoom();
    static void Handler_VersionCheck(const com_protocol::ClientCheckVersionRsp& rsp);

    // Fish, shots and hits
    void registerShotHandlers();
    static void Handler_AddFishesTrace(const com_protocol::ClientBuyuAddFishTraceNotify& notice);
    static void Handler_AddItemTrace(const com_protocol::ClientBuyuAddPropTraceNotify& notice);
    static void Handler_ChangeScene(const com_protocol::ClientBuyuChangeSceneNotify& notice);
    static void Handler_YueBinOver();
    static void Handler_ShootBullet(const com_protocol::ClientBuyuShootBulletRsp& rsp);
    static void Handler_PlayerShootBulletNotify(const com_protocol::ClientBuyuShootBulletNotify& notice);
    static void Handler_SetBulletPower(const com_protocol::ClientBuyuSetBulletRateRsp& rsp);
    static void Handler_PlayerSetBulletPowerNotify(const com_protocol::ClientBuyuSetBulletRateNotify& notice);
    static void Handler_HitFish(const com_protocol::ClientBuyuHitFishRsp& rsp);
    static void Handler_PlayerHitFish(const com_protocol::ClientBuyuHitFishNotify& notice);
    static void Handler_HitItem(const com_protocol::ClientBuyuHitPropRsp& rsp);
    static void Handler_HitItemNotify(const com_protocol::ClientBuyuHitPropNotify& notice);
    static void Handler_shotLight(const com_protocol::ClientBuyuShootLightRsp& rsp);
    static void Handler_shotLightNotify(const com_protocol::ClientBuyuShootLightNotify& notice);
    static void Handler_LightHitFish(const com_protocol::ClientBuyuLightHitFishRsp& rsp);
    static void Handler_LightHitFishNotify(const com_protocol::ClientBuyuLightHitFishNotify& notice);

    // Items, levels and tasks
    void registerItemHandlers();
    static void Handler_UseItem(const com_protocol::ClientBuyuUsePropRsp& rsp);
    static void Handler_UseItemNotify(const com_protocol::ClientBuyuUsePropNotify& notice);
    static void handler_ItemChange(const com_protocol::ClientPropItemChangeNotify& notice);
    static void Handler_ChangePropNum(const com_protocol::ClientAttributeChangeNotify& notice);
    static void Handler_UpLevel(const com_protocol::ClientBuyuLevelUpNotify& notice);
    static void Handler_noticeTaskProgress(const com_protocol::UpdateTaskProgressNotify& notice);
    static void Handler_takeAwardNotify(const com_protocol::TaskRewardNotify& notice);
    static void handler_GetTaskAwardNotify(const com_protocol::ReceiveTaskRewardRsp& rsp);

    // The answers to dialogs
    void registerDialogHandlers();
    static void Handler_ExchangePhoneCard(const com_protocol::ExchangePhoneCardRsp& rsp);
    static void Handler_ExchangeRealItem(const com_protocol::ExchangeGoodsRsp& rsp);
    static void Handler_OpenFreeGet(const com_protocol::NoGoldFreeGiveRsp& rsp);
    static void Handler_FreeGet(const com_protocol::ReceiveNoGoldFreeGiveRsp& rsp);
    static void handler_Get_HelpData(const com_protocol::ClientBuyuGetFishRateRsp& rsp);
    static void Handler_FanKui(const com_protocol::ClientOpinionInfoRsp& rsp);
    static void Handler_NewFanKui(const com_protocol::UploadNewOpinionRsp& rsp);
    static void Handler_FanKuiReplyNotify(const com_protocol::CsReplyOpinionNotify& notice);
    static void Handler_AppendFanKui(const com_protocol::UserAddOpinionAskRsp& rsp);
};

} // namespace fish
