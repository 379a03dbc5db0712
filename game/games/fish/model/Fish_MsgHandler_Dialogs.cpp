// The answers that the table's dialogs wait for: exchanges, free gold, the help's pay rates and feedback.
#include "game/games/fish/model/Fish_MsgHandler.h"

#include "game/app/Notifications.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/tools/Numbers.h"
#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"
#include "protoc/CLIENT_CHAT.pb.h"
#include "protoc/GameOpinion.pb.h"
#include "protoc/LOGINSRV_NO_GOLD_FREE_GIVE.pb.h"
#include "protoc/SERVICE_COMMON_TYPE.pb.h"

namespace fish {

using namespace com_protocol;
using tools::clampToInt;

namespace {

// To be called only once the server has accepted the exchange. The price is signed, so it can be
// negated: a price of 30 adds -30 to the counter. No seat is touched, because seats hold gold
// only.
void finishExchange(enPropNumType paidWith, std::int64_t price)
{
    modelObserver().onPopupPromptBox(app::globalData().m_shopmallConfig.exchangeSuccess, {});
    app::globalData().addPropNum(-price, paidWith, true);
}

// Leaves the writer's type and the award columns at their defaults. Only the reply notice fills
// them in.
UI_Data_FanKuiRecord feedbackRecord(std::uint32_t opinionId, std::uint32_t timestamp, const std::string& content)
{
    return {.problemId = static_cast<int>(opinionId), .timestamp = static_cast<int>(timestamp), .content = content};
}

/// Keeps a message of the player's that the server has taken, and says so.
void keepOwnFeedback(const UI_Data_FanKuiRecord& record, notify::Plain stored, const std::string& thanks)
{
    // A record that the data center does not take brings neither notification nor thanks. The
    // record is stored before the post, so whoever listens can already find it.
    if (!dataCenter().addFanKuiRecord(record))
        return;
    engine::post(stored);
    modelObserver().onPopupPromptBox(thanks, {});
}

} // namespace

// All of these keep the default `kKeep`. Several change balances or stored records, so an answer
// that arrives in the background must still be handled.
void Fish_MsgHandler::registerDialogHandlers()
{
    on(room_msg::ExchangePhoneCardRsp, Handler_ExchangePhoneCard);
    on(room_msg::ExchangeGoodsRsp, Handler_ExchangeRealItem);
    on(room_msg::FreeGoldOfferRsp, Handler_OpenFreeGet);
    on(room_msg::TakeFreeGoldRsp, Handler_FreeGet);
    on(room_msg::FishRateRsp, handler_Get_HelpData);
    on(room_msg::OpinionRsp, Handler_FanKui);
    on(room_msg::NewOpinionRsp, Handler_NewFanKui);
    on(room_msg::OpinionReplyNotify, Handler_FanKuiReplyNotify);
    on(room_msg::AppendOpinionRsp, Handler_AppendFanKui);
}

void Fish_MsgHandler::Handler_ExchangePhoneCard(const ExchangePhoneCardRsp& rsp)
{
    // The answer names the amount used, not what is left, so it is subtracted from the counter and
    // does not replace it.
    if (!refused(rsp.result()))
        finishExchange(enPropNumType_phoneCard, rsp.use_count());
}

void Fish_MsgHandler::Handler_ExchangeRealItem(const ExchangeGoodsRsp& rsp)
{
    if (!refused(rsp.result()))
        finishExchange(enPropNumType_voucher, rsp.use_count());
}

void Fish_MsgHandler::Handler_OpenFreeGet(const NoGoldFreeGiveRsp& rsp)
{
    IFish_ModelObserver& views = modelObserver();
    // Done before the result is read, so it holds whether or not an offer follows.
    if (dataCenter().m_isAutoFire || tableModel().isLockBullet())
        views.setIsCheckCoinsShotBullet(true);

    // The last offer still counts: with an amount of 3, times 3 opens the dialog and times 4 leads
    // to the shortage box. A bad result takes the same path instead of showing its error text.
    if (rsp.result() != 0 || rsp.times() > rsp.amount()) {
        views.onPopupConfirmBox(dataCenter().GetStringInfo().goldShortageTips,
                                [] { modelObserver().onShootBulletFailedWithGoldShortage(); }, {});
        // Posted at once, without waiting for the player to answer the box.
        engine::post(app::notify::kNoCoin);
        return;
    }
    views.OpenFreeGet(clampToInt(rsp.amount()), clampToInt(rsp.times()), clampToInt(rsp.gold()),
                      clampToInt(rsp.seconds()));
    // Handler_FreeGet posts the same notification with false once the gold has been taken.
    engine::post(app::notify::kShowOrHideFreeGetBtn, true);
}

void Fish_MsgHandler::Handler_FreeGet(const ReceiveNoGoldFreeGiveRsp& rsp)
{
    // The order matters: a refused answer stops here before any gold is credited.
    if (refused(rsp.result()) || !grantMyGold(rsp.gold()))
        return;
    modelObserver().onPopupPromptBox(app::globalData().m_stringConfig.freeGetOk, {});
    engine::post(app::notify::kShowOrHideFreeGetBtn, false);
    engine::post(app::notify::kCloseFreeGetDialog);
}

void Fish_MsgHandler::handler_Get_HelpData(const ClientBuyuGetFishRateRsp& rsp)
{
    std::vector<app::S_Help_Fishes>& fishes = app::globalData().m_helpFishes;
    // The position in the list is the fish kind. The smaller size limits the loop, so 20 rates for
    // 18 fishes update 18, and 15 rates leave the last three fishes with their earlier values.
    for (int kind = 0; kind < std::min<int>(rsp.fish_rate_size(), fishes.size()); ++kind)
        fishes[kind].mul = clampToInt(rsp.fish_rate(kind));
    // Opened only now, so that the dialog finds the new rates in the global data.
    modelObserver().openHelpDialog();
}

void Fish_MsgHandler::Handler_FanKui(const ClientOpinionInfoRsp& rsp)
{
    if (refused(rsp.result()))
        return;
    LOG_INFO("FanKui Ok");
    // The feedback dialog stays open behind the box until the player confirms.
    modelObserver().onPopupPromptBox(dataCenter().GetStringInfo().commitsuccess,
                                     [] { modelObserver().onCloseFanKuiDialog(); });
}

void Fish_MsgHandler::Handler_NewFanKui(const UploadNewOpinionRsp& rsp)
{
    if (refused(rsp.result()))
        return;
    LOG_INFO("FanKui Ok");
    // The record is built from the id, time and text in the answer, not from what the dialog
    // holds, so it matches what the server keeps.
    keepOwnFeedback(feedbackRecord(rsp.opinion_id(), rsp.timestamp(), rsp.opinion_content()), notify::kNewFanKuiSuccess,
                    dataCenter().GetStringInfo().commitNewProblemOK);
}

// Works like a new message, except that the text is the added question and the views get another
// notification.
void Fish_MsgHandler::Handler_AppendFanKui(const UserAddOpinionAskRsp& rsp)
{
    if (!refused(rsp.result()))
        keepOwnFeedback(feedbackRecord(rsp.opinion_id(), rsp.timestamp(), rsp.add_ask()), notify::kAppendFanKuiSuccess,
                        dataCenter().GetStringInfo().commitAppendProblemOK);
}

void Fish_MsgHandler::Handler_FanKuiReplyNotify(const CsReplyOpinionNotify& notice)
{
    const OpinionAskAndReply& reply = notice.reply();
    UI_Data_FanKuiRecord record = feedbackRecord(notice.opinion_id(), reply.timestamp(), reply.content());
    // A reply names its writer, unlike the player's own messages. It is stored directly, without
    // keepOwnFeedback, so no thanks appear.
    record.whoType = static_cast<std::uint8_t>(reply.user_type());
    // An award of another kind has no column, but the reply is still worth keeping.
    if (notice.award_type() == enItemsType_gold)
        record.awardCoins = clampToInt(notice.award_count());
    else if (notice.award_type() == enItemsType_phoneCard)
        record.awardPhoneCard = clampToInt(notice.award_count());
    // The award is only noted in the record. No counter changes here.
    dataCenter().addFanKuiRecord(record);
}

} // namespace fish
