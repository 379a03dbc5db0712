// The table of the lobby's messages, and the answers to the smaller requests of its screens.
#include "game/hall/model/Hall_MsgHandler.h"

#include "game/app/App.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/module/shopmall/ShopmallDynamicConfig.h"
#include "game/tools/Numbers.h"
#include "protoc/BUSINESS_ADD_MAIL_BOX.pb.h"
#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"
#include "protoc/CLIENT_RANKING_LIST.pb.h"
#include "protoc/CLIENT_VERSION_MANAGER.pb.h"
#include "protoc/LOGINSRV_GET_HALL.pb.h"
#include "protoc/LOGINSRV_LOGIN_REWARD.pb.h"
#include "protoc/LOGINSRV_NO_GOLD_FREE_GIVE.pb.h"
#include "protoc/MessageIds.h"
#include "protoc/PERSON_PROPERTY_NOTIFY.pb.h"

namespace hall {

namespace {

using tools::clampToInt;

void addGold(std::int64_t amount)
{
    app::globalData().addPropNum(amount, enPropNumType_gold, true);
}

void finishExchange(enPropNumType currency, std::int64_t price)
{
    observer().onPopupPromptBox(app::globalData().m_shopmallConfig.exchangeSuccess, {});
    app::globalData().addPropNum(-price, currency, true);
}

void storeWinnings(const com_protocol::UserRankingInfo& player)
{
    app::globalData().setPropNum(player.lottery(), enPropNumType_voucher, true);
    app::globalData().setPropNum(player.phone_cark(), enPropNumType_phoneCard, true);
}

RankedPlayer rankedPlayer(const com_protocol::RankingBaseInfo& info)
{
    return {info.username(), info.nickname(), clampToInt(info.portrait_id()), info.sex()};
}

} // namespace

bool Hall_MsgHandler::init()
{
    const auto on = [this](lobby_msg::Id id, auto handler) {
        registerMsgObserver(tools::enServiceType_lobby, id, handler);
    };
    on(lobby_msg::LoginRsp, &Hall_MsgHandler::Handler_Login);
    on(lobby_msg::RoomListRsp, &Hall_MsgHandler::Handler_UpdateRoomInfo);
    on(lobby_msg::RepeatLoginNotify, &Hall_MsgHandler::Handler_HallRepeatLogin);
    on(lobby_msg::SigninListRsp, &Hall_MsgHandler::Handler_OpenSignin);
    on(lobby_msg::SigninRsp, &Hall_MsgHandler::Handler_Signin);
    on(lobby_msg::MallConfigRsp, &Hall_MsgHandler::Handler_ShopMallConfig);
    on(lobby_msg::ExchangePhoneCardRsp, &Hall_MsgHandler::Handler_ExchangePhoneCard);
    on(lobby_msg::ExchangeGoodsRsp, &Hall_MsgHandler::Handler_ExchangeRealItem);
    on(lobby_msg::FreeGoldOfferRsp, &Hall_MsgHandler::Handler_OpenFreeGet);
    on(lobby_msg::TakeFreeGoldRsp, &Hall_MsgHandler::Handler_FreeGet);
    on(lobby_msg::VersionCheckRsp, &Hall_MsgHandler::Handler_VersionCheck);
    on(lobby_msg::RegisterRsp, &Hall_MsgHandler::Handler_Register);
    on(lobby_msg::BindMailRsp, &Hall_MsgHandler::Handler_BindMail);
    on(lobby_msg::PropertyChangeNotify, &Hall_MsgHandler::Handler_ChangePropNum);
    on(lobby_msg::GoldRankingRsp, &Hall_MsgHandler::Handler_updateCoinsRanking);
    on(lobby_msg::PhoneCardRankingRsp, &Hall_MsgHandler::Handler_updatePhoneCardRanking);
    on(lobby_msg::FishRateRsp, &Hall_MsgHandler::handler_Get_HelpData);
    return true;
}

bool Hall_MsgHandler::refused(int result)
{
    if (result != 0)
        model().PopupErrorBox(result);
    return result != 0;
}

void Hall_MsgHandler::Handler_OpenSignin(const com_protocol::ClientGetLoginRewardListRsp& rsp)
{
    std::vector<RewardItem> days;
    for (const auto& day : rsp.reward_item())
        days.push_back({day.status(), day.type(), day.num()});

    const int today = rsp.day();
    const bool hasReward = today >= 1 && today <= std::ssize(days) && days[today - 1].status == RewardItem::kAvailable;
    if (std::exchange(model().GetDataCenter().m_signinRequested, false) || hasReward)
        observer().onOpenSigninLayer(days, today);
}

void Hall_MsgHandler::Handler_Signin(const com_protocol::ClientReceiveLoginRewardRsp& rsp)
{
    if (refused(rsp.result()))
        return;
    observer().onSigninResult(0);
    addGold(rsp.gold());
}

void Hall_MsgHandler::Handler_ShopMallConfig(const com_protocol::GetMallConfigRsp& rsp)
{
    observer().clickOpenShopmall(shopmallDynamicConfig::from(rsp));
}

void Hall_MsgHandler::Handler_ExchangePhoneCard(const com_protocol::ExchangePhoneCardRsp& rsp)
{
    if (!refused(rsp.result()))
        finishExchange(enPropNumType_phoneCard, rsp.use_count());
}

void Hall_MsgHandler::Handler_ExchangeRealItem(const com_protocol::ExchangeGoodsRsp& rsp)
{
    if (!refused(rsp.result()))
        finishExchange(enPropNumType_voucher, rsp.use_count());
}

void Hall_MsgHandler::Handler_OpenFreeGet(const com_protocol::NoGoldFreeGiveRsp& rsp)
{
    if (refused(rsp.result()))
        return;
    observer().OpenFreeGet(clampToInt(rsp.amount()), clampToInt(rsp.times()), clampToInt(rsp.gold()),
                           clampToInt(rsp.seconds()));
    engine::post(notify::kShowOrHideFreeGetBtn, true);
}

void Hall_MsgHandler::Handler_FreeGet(const com_protocol::ReceiveNoGoldFreeGiveRsp& rsp)
{
    if (refused(rsp.result()))
        return;
    addGold(rsp.gold());
    observer().onPopupPromptBox(app::globalData().m_stringConfig.freeGetOk, {});
    engine::post(notify::kShowOrHideFreeGetBtn, false);
    engine::post(notify::kCloseFreeGetDialog);
}

void Hall_MsgHandler::Handler_BindMail(const com_protocol::AddMailBoxRsp& rsp)
{
    if (refused(rsp.result()))
        return;
    observer().onPopupPromptBox(texts().bindMailSuccess, {});
    engine::post(notify::kBindMailSuccess);
}

void Hall_MsgHandler::Handler_ChangePropNum(const com_protocol::PersonPropertyNotify& notice)
{
    for (const auto& change : notice.property()) {
        if (change.attribute_id() >= enPropNumType_max)
            LOG_ERROR("propId >= enPropNumType_max %s:%s", __FILE__, __func__);
        else
            app::globalData().addPropNum(change.change_count(), static_cast<enPropNumType>(change.attribute_id()),
                                         true);
    }
}

void Hall_MsgHandler::Handler_updateCoinsRanking(const com_protocol::ViewGoldRankingListRsp& rsp)
{
    storeWinnings(rsp.user_info());
    S_CoinsRanking ranking;
    for (const auto& row : rsp.ranking_list())
        ranking.push_back({rankedPlayer(row.base_info()), row.gold()});
    observer().updateCoinsRanking(ranking);
}

void Hall_MsgHandler::Handler_updatePhoneCardRanking(const com_protocol::ViewTelephoneFareRankingListRsp& rsp)
{
    storeWinnings(rsp.user_info());
    S_PhoneCardRanking ranking{clampToInt(rsp.user_info().rmb()), {}};
    for (const auto& row : rsp.ranking_list())
        ranking.rows.push_back({rankedPlayer(row.base_info()), clampToInt(row.num()), clampToInt(row.rmb())});
    observer().updatePhoneCardRanking(ranking);
}

void Hall_MsgHandler::handler_Get_HelpData(const com_protocol::ClientBuyuGetFishRateRsp& rsp)
{
    auto& fishes = app::globalData().m_helpFishes;
    for (int i = 0; i < rsp.fish_rate_size() && i < std::ssize(fishes); ++i)
        fishes[i].mul = clampToInt(rsp.fish_rate(i));
    observer().clickOpenHelper();
}

} // namespace hall
