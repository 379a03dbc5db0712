// Handing the player to a table game, and taking them back.
#include "engine/base/Scheduler.h"
#include "engine/gfx/Pictures.h"
#include "game/app/App.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "protoc/MessageIds.h"

#include <algorithm>

namespace hall {

namespace {

const std::vector<_Room_Info>& rooms()
{
    return model().GetDataCenter().getRoomsInfo().rooms;
}

std::int64_t gold()
{
    return app::globalData().getPropNum(enPropNumType_gold);
}

void startGame(app::IGameStarter& starter, const _Room_Info& room)
{
    const auto onError = [](const std::string& text) {
        observer().onCancelWaitView();
        observer().onPopupPromptBox(text, {});
    };
    const auto onReady = [] { app::globalData().m_inGame = true; };
    starter.init(room.ip, room.port, room.serverId, app::globalData().getSessionKey(), onError, onReady);
}

/// After the player's gold has outgrown a room.
void enterFittingRoom()
{
    const auto room = std::find_if(rooms().begin(), rooms().end(), [](const _Room_Info& candidate) {
        return candidate.minCoins < gold() &&
               (gold() < candidate.maxCoins || candidate.maxCoins == _Room_Info::kNoMaximum);
    });
    if (room == rooms().end())
        return;
    if (app::IGameStarter* starter = model().gameStarter()) {
        starter->unload_game();
        startGame(*starter, *room);
    }
}

void logOut()
{
    observer().onEnterLoginScene(enLoginLayerType_login);
    if (model().hasValidSession())
        model().send(lobby_msg::LogoutNotify);
    engine::scheduler().post([] {
        model().SetSession(nullptr);
        GamePlatformCenter::getInstance()->logout_BeginLogin();
    });
}

void showLobbyAfter(enBackSeason reason)
{
    if (reason == enBackSeason_logout) {
        logOut();
    } else if (!model().hasValidSession()) {
        observer().onEnterLoginScene(enLoginLayerType_login);
    } else if (reason == enBackSeason_changeUser) {
        observer().onEnterLoginScene(enLoginLayerType_main);
    } else if (reason == enBackSeason_coinLimit) {
        observer().onEnterLoginScene(enLoginLayerType_none);
        engine::scheduler().post(enterFittingRoom);
    } else {
        observer().onEnterLoginScene(enLoginLayerType_roomList);
    }
}

} // namespace

void Hall_UIHandler_lmp::EnterRoomSelect()
{
    observer().onLogin_ChangeLayer(enLoginLayerType_roomList);
}

void Hall_UIHandler_lmp::clickEnterRoom(int index)
{
    if (index < 0 || index >= std::ssize(rooms())) {
        observer().onPopupAutoPromptBox("no open this room!!!", kHintSeconds);
        return;
    }
    const _Room_Info& room = rooms()[index];
    if (gold() < room.minCoins) {
        observer().onPopupConfirmBox(texts().noCoins, [] { engine::post(notify::kOpenShopmall); }, {});
        return;
    }
    if (app::IGameStarter* starter = model().gameStarter()) {
        engine::pictures().removeAllTextures();
        startGame(*starter, room);
    }
}

void Hall_UIHandler_lmp::gameBackToHall(enBackSeason reason)
{
    showLobbyAfter(reason);
    app::IGameStarter* starter = model().gameStarter();
    if (!starter)
        return;
    starter->unload_game();
    app::globalData().m_inGame = false;
    if (reason != enBackSeason_logout)
        engine::post(notify::kGameBackHallSuccess);
}

} // namespace hall
