// Takes the login server's answers and notices: each updates the player's data and drives the screens through the
// model observer. A member of Hall_ModelManage.
#pragma once

#include "game/tools/MsgDispatcher.h"

namespace com_protocol {
class AddMailBoxRsp;
class ClientBuyuGetFishRateRsp;
class ClientCheckVersionRsp;
class ClientGetHallRsp;
class ClientGetLoginRewardListRsp;
class ClientLoginRsp;
class ClientReceiveLoginRewardRsp;
class ExchangeGoodsRsp;
class ExchangePhoneCardRsp;
class GetMallConfigRsp;
class HallData;
class NoGoldFreeGiveRsp;
class PersonPropertyNotify;
class ReceiveNoGoldFreeGiveRsp;
class ViewGoldRankingListRsp;
class ViewTelephoneFareRankingListRsp;
} // namespace com_protocol

namespace hall {

class Hall_MsgHandler : public tools::IMsgObserver {
public:
    /// A login on behalf of the platform layer leaves the player's items alone and posts no "LoginSuccess".
    enum class LoginFor { Lobby, Platform };

    bool init();

    static void handleLoginAnswer(const void* data, int length, LoginFor purpose);
    /// Asks for the room list again.
    void _update_room_info();

private:
    /// True, with the error box shown, for a result that is not 0.
    static bool refused(int result);
    static void storeRooms(const com_protocol::HallData& hall);

    void Handler_VersionCheck(const com_protocol::ClientCheckVersionRsp& rsp);
    void Handler_Login(const void* data, int length);
    void Handler_HallRepeatLogin(const void* data, int length);
    void Handler_Register(const void* data, int length);
    void Handler_UpdateRoomInfo(const com_protocol::ClientGetHallRsp& rsp);

    void Handler_OpenSignin(const com_protocol::ClientGetLoginRewardListRsp& rsp);
    void Handler_Signin(const com_protocol::ClientReceiveLoginRewardRsp& rsp);
    void Handler_ShopMallConfig(const com_protocol::GetMallConfigRsp& rsp);
    void Handler_ExchangePhoneCard(const com_protocol::ExchangePhoneCardRsp& rsp);
    void Handler_ExchangeRealItem(const com_protocol::ExchangeGoodsRsp& rsp);
    void Handler_OpenFreeGet(const com_protocol::NoGoldFreeGiveRsp& rsp);
    void Handler_FreeGet(const com_protocol::ReceiveNoGoldFreeGiveRsp& rsp);
    void Handler_BindMail(const com_protocol::AddMailBoxRsp& rsp);
    void Handler_ChangePropNum(const com_protocol::PersonPropertyNotify& notice);
    void Handler_updateCoinsRanking(const com_protocol::ViewGoldRankingListRsp& rsp);
    void Handler_updatePhoneCardRanking(const com_protocol::ViewTelephoneFareRankingListRsp& rsp);
    void handler_Get_HelpData(const com_protocol::ClientBuyuGetFishRateRsp& rsp);
};

} // namespace hall
