/*
 * Turns what the player does in menus and dialogs into either a request to the room or a call that
 * opens a view. The requests are sent without waiting, and nothing here reads their answers.
 * Commands from dialogs shared with the lobby first ask isAtTable and do nothing away from the
 * table. Sound settings live in the app's global data, so they outlast the table.
 */
#include "game/games/fish/model/Fish_UIHandler_lmp.h"

#include "engine/audio/Audio.h"
#include "game/app/App.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"
#include "protoc/CLIENT_BUYU_TASK.pb.h"
#include "protoc/GameOpinion.pb.h"
#include "protoc/MessageIds.h"

namespace fish {

namespace {

/// The lobby hears the shared dialogs' commands too, and a failed entry leaves this model alive beside it.
bool isAtTable()
{
    return app::globalData().m_inGame;
}

// One request serves two purposes, told apart by the flag: entering the game asks with
// enTaskMode_mark, and opening the task dialog asks with enTaskMode_open.
void askTaskStatus(enTaskMode mode)
{
    com_protocol::ViewTaskStatusReq req;
    req.set_flag(mode);
    sendToRoom(room_msg::TaskStatusReq, req);
}

} // namespace

void Fish_UIHandler_lmp::clickBeginGame()
{
    tableModel().requestSeat(Fish_ModelManage::ExitGame);
}

void Fish_UIHandler_lmp::EnterGame_Successed()
{
    askTaskStatus(enTaskMode_mark);
}

void Fish_UIHandler_lmp::LeavingGameRoom()
{
    // The wait view opens before the request goes out and carries its own way back to the login
    // scene, so leaving does not hang on the room's answer alone.
    modelObserver().onOpenWaitView(Fish_ModelManage::kAnswerSeconds,
                                   [] { tableModel().BackLoginScene(enBackSeason_quit); });
    sendToRoom(room_msg::QuitReq);
}

void Fish_UIHandler_lmp::OpenSetView()
{
    const app::GlobalData& global = app::globalData();
    // The setting is stored as sound off while the dialog takes sound on, hence the negation.
    modelObserver().onOpenSetView(global.m_musicVolume, !global.m_soundOff);
}

void Fish_UIHandler_lmp::CloseVoice()
{
    engine::audio().stopMusic();
    app::globalData().m_soundOff = true;
}

void Fish_UIHandler_lmp::OpenVoice()
{
    // Returns before the flag changes, so away from the table this handler neither turns the sound
    // on nor starts the table's music.
    if (!isAtTable())
        return;
    app::globalData().m_soundOff = false;
    // Clearing the flag does not settle it; isAudible still decides whether music starts. The
    // track is the one for the current map.
    if (app::globalData().isAudible())
        engine::audio().playMusic(ResourceConfig::szBackgroundMusicName[tableModel().GetCurGameMapType()]);
}

void Fish_UIHandler_lmp::OpenLoginDialog()
{
    if (!isAtTable())
        return;
    modelObserver().onOpenLoginDialog();
    // The click comes from the settings dialog, which must see it through before it goes.
    engine::scheduler().post([] {
        // The task runs later, when the table model may already be gone, and modelObserver must
        // not be reached without it.
        if (g_fish.getModelMgr())
            modelObserver().onCloseSetView();
    });
}

void Fish_UIHandler_lmp::Click_OpenHelp()
{
    sendToRoom(room_msg::FishRateReq);
}

void Fish_UIHandler_lmp::OpenTaskDialog()
{
    askTaskStatus(enTaskMode_open);
}

void Fish_UIHandler_lmp::click_TakeTaskAward()
{
    sendToRoom(room_msg::TakeTaskRewardReq);
}

void Fish_UIHandler_lmp::clickOpenShopmall()
{
    modelObserver().onOpenShopmall();
}

// Only sends the order; no item count or gold is changed here.
void Fish_UIHandler_lmp::Fish_ExchangePhoneCard(int exchangeId, const std::string& phone)
{
    com_protocol::ExchangePhoneCardReq req;
    req.set_exchange_id(exchangeId);
    req.set_mobilephone_number(phone);
    sendToRoom(room_msg::ExchangePhoneCardReq, req);
}

void Fish_UIHandler_lmp::Fish_ExchangeRealItem(int exchangeId, const std::string& name, const std::string& phone,
                                               const std::string& address)
{
    com_protocol::ExchangeGoodsReq req;
    req.set_exchange_id(exchangeId);
    req.set_mobilephone_number(phone);
    req.set_address(address);
    req.set_recipients_name(name);
    sendToRoom(room_msg::ExchangeGoodsReq, req);
}

void Fish_UIHandler_lmp::Fish_Click_OpenFreeGet()
{
    sendToRoom(room_msg::FreeGoldOfferReq);
}

void Fish_UIHandler_lmp::getFreeCoin()
{
    if (isAtTable())
        sendToRoom(room_msg::TakeFreeGoldReq);
}

void Fish_UIHandler_lmp::ClickOpenShopmall_freeGet()
{
    // Goes through a posted notification, whereas clickOpenShopmall calls the view directly.
    if (isAtTable())
        engine::post(notify::kOpenShopMallView);
}

void Fish_UIHandler_lmp::OpenFanKuiView()
{
    modelObserver().onOpenFanKuiDialog();
}

void Fish_UIHandler_lmp::CommitFanKui(int opinionType, const std::string& text)
{
    // Empty text sends nothing, and the player is not told.
    if (text.empty())
        return;
    // Client type and version travel with a new opinion, taken from the app's configuration and
    // not from the caller.
    const app::S_Global_Config_Info& config = app::globalData().m_globalConfig;
    com_protocol::UploadNewOpinionReq req;
    req.set_os_type(config.ClientType);
    req.set_game_version(config.version);
    req.set_opinion_type(opinionType);
    req.set_opinion_content(text);
    sendToRoom(room_msg::NewOpinionReq, req);
}

void Fish_UIHandler_lmp::AppendFanKui(int problemId, const std::string& text)
{
    if (text.empty())
        return;
    com_protocol::UserAddOpinionAskReq req;
    // Ties the added text to an opinion already filed, which is why no type or version is sent
    // again.
    req.set_opinion_id(problemId);
    req.set_add_ask(text);
    sendToRoom(room_msg::AppendOpinionReq, req);
}

void Fish_UIHandler_lmp::ClickOpenOnlineService()
{
    if (isAtTable())
        modelObserver().OpenOnlineService();
}

} // namespace fish
