#include "game/app/IGameStarter.h"

#include "game/app/App.h"
#include "game/app/Notifications.h"

namespace app {

IGameStarter::IGameStarter(int gameId)
{
    CHECK_TRUE(app::App::getInstance()->registerGameStarter(gameId, this));
}

bool IGameStarter::init(const std::string& ip, int port, int roomId, const std::string& sessionKey,
                        ErrorCallback onError, ReadyCallback onReady)
{
    m_onError = std::move(onError);
    m_onReady = std::move(onReady);
    return _init(ip, port, roomId, sessionKey);
}

// Both callbacks run as copies, because the lobby may call `init` again from inside them.

void IGameStarter::init_ok()
{
    if (const ReadyCallback onReady = m_onReady)
        onReady();
    engine::post(notify::kWillEnterGame);
    _run();
}

void IGameStarter::init_failed(const std::string& text)
{
    if (const ErrorCallback onError = m_onError)
        onError(text);
}

} // namespace app
