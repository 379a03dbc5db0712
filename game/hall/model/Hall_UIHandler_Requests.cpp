// The smaller commands of the lobby's screens and dialogs. The shared dialogs post theirs at the table too, where the
// table answers those that depend on the place.
#include "engine/audio/Audio.h"
#include "game/app/App.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "protoc/BUSINESS_ADD_MAIL_BOX.pb.h"
#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"
#include "protoc/CLIENT_RANKING_LIST.pb.h"
#include "protoc/LOGINSRV_LOGIN_REWARD.pb.h"
#include "protoc/MessageIds.h"

namespace hall {

namespace {

enum RankingType { kCoinsRanking = 1, kPhoneCardRanking = 2 };

bool isInLobby()
{
    return !app::globalData().m_inGame;
}

bool isConnected(tools::Site site = tools::Site::here())
{
    return model().requireSession(site) && model().hasValidSession();
}

void requestRanking(RankingType type, tools::Site site = tools::Site::here())
{
    com_protocol::ViewRankingListReq request;
    request.set_type(type);
    model().send(lobby_msg::RankingReq, request, site);
}

/// The text that says what is wrong with the address, or null.
const std::string* faultInMail(const std::string& mail, const std::string& mailAgain)
{
    if (mail.empty() || mailAgain.empty())
        return &texts().editNoNull;
    if (mail.find('@') == std::string::npos)
        return &texts().mailFormatError;
    if (mail != mailAgain)
        return &texts().mailNoSame;
    return nullptr;
}

} // namespace

void Hall_UIHandler_lmp::clickOpenSignin()
{
    if (!model().requireSession())
        return;
    model().GetDataCenter().m_signinRequested = true;
    if (model().hasValidSession())
        model().send(lobby_msg::SigninListReq);
}

void Hall_UIHandler_lmp::clickSignin(int day)
{
    if (!isConnected())
        return;
    com_protocol::ClientReceiveLoginRewardReq request;
    request.set_the_day(day);
    model().send(lobby_msg::SigninReq, request);
}

void Hall_UIHandler_lmp::Click_OpenFreeGet()
{
    model().send(lobby_msg::FreeGoldOfferReq);
}

void Hall_UIHandler_lmp::getFreeCoin()
{
    if (isInLobby())
        model().send(lobby_msg::TakeFreeGoldReq);
}

void Hall_UIHandler_lmp::clickOpenShopmall()
{
    if (!isConnected())
        return;
    com_protocol::GetMallConfigReq request;
    request.set_platform_id(kPlatformType);
    model().send(lobby_msg::MallConfigReq, request);
}

void Hall_UIHandler_lmp::ClickOpenShopmall_freeGet()
{
    if (isInLobby())
        engine::post(notify::kOpenShopmall);
}

void Hall_UIHandler_lmp::Hall_ExchangePhoneCard(int exchangeId, const std::string& phoneNumber)
{
    com_protocol::ExchangePhoneCardReq request;
    request.set_exchange_id(exchangeId);
    request.set_mobilephone_number(phoneNumber);
    model().send(lobby_msg::ExchangePhoneCardReq, request);
}

void Hall_UIHandler_lmp::Hall_ExchangeRealItem(int exchangeId, const std::string& recipient,
                                               const std::string& phoneNumber, const std::string& address)
{
    com_protocol::ExchangeGoodsReq request;
    request.set_exchange_id(exchangeId);
    request.set_recipients_name(recipient);
    request.set_mobilephone_number(phoneNumber);
    request.set_address(address);
    model().send(lobby_msg::ExchangeGoodsReq, request);
}

void Hall_UIHandler_lmp::Click_OpenRankingList()
{
    observer().openRankingList();
}

void Hall_UIHandler_lmp::click_updateCoinsRanking()
{
    requestRanking(kCoinsRanking);
}

void Hall_UIHandler_lmp::click_updatePhoneCardRanking()
{
    requestRanking(kPhoneCardRanking);
}

void Hall_UIHandler_lmp::Click_BindMail(const std::string& mail, const std::string& mailAgain)
{
    if (const std::string* fault = faultInMail(mail, mailAgain)) {
        observer().onPopupPromptBox(*fault, {});
        return;
    }
    com_protocol::AddMailBoxReq request;
    request.set_mail_box_name(mail);
    model().send(lobby_msg::BindMailReq, request);
}

void Hall_UIHandler_lmp::clickOpenHelper()
{
    model().send(lobby_msg::FishRateReq);
}

void Hall_UIHandler_lmp::Click_OpenOnlineService()
{
    if (isInLobby())
        observer().OpenOnlineService();
}

void Hall_UIHandler_lmp::OpenSetView()
{
    observer().onOpenSetDialog(app::globalData().m_musicVolume, !app::globalData().m_soundOff);
}

void Hall_UIHandler_lmp::ChangeVoiceNum(int volume)
{
    app::globalData().m_musicVolume = volume;
    engine::audio().setMusicVolume(static_cast<float>(volume) / 100);
}

void Hall_UIHandler_lmp::CloseVoice()
{
    engine::audio().stopMusic();
    app::globalData().m_soundOff = true;
}

} // namespace hall
