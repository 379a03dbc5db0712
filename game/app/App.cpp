#include "game/app/App.h"

#include "engine/audio/Audio.h"
#include "game/hall/view/friends/CUIFriend.h"

namespace app {

App* App::getInstance()
{
    static App instance;
    return &instance;
}

bool App::init(enAdaptScreen mode, float scale)
{
    m_adaptScreen = mode;
    m_adaptScaleFactor = scale;
    LOG_INFO("********* app::init() 1");
    if (!m_globalData.init())
        return false;
    LOG_INFO("********* app::init() 2");
    return initCommonModule();
}

bool App::initCommonModule()
{
    m_friendDataMgr = std::make_shared<hall::CFriendDataMgr>();
    return m_friendDataMgr->init();
}

bool App::registerGameStarter(int gameId, IGameStarter* starter)
{
    return m_gameStarters.emplace(gameId, starter).second;
}

IGameStarter* App::getGameStarter(int gameId) const
{
    const auto found = m_gameStarters.find(gameId);
    return found != m_gameStarters.end() ? found->second : nullptr;
}

void App::ClickBtn_MusicEffect()
{
    if (globalData().isAudible())
        engine::audio().playEffect("sounds/click.mp3");
}

} // namespace app
