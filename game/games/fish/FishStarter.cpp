/*
 * Builds, connects and takes down the three halves of a table. _init creates what is missing,
 * joins model and views through the bridge and starts the room login; _run then shows the scene,
 * and unload_game destroys everything.
 */
#include "game/games/fish/FishStarter.h"

#include "engine/gfx/Pictures.h"
#include "game/games/fish/bridge/Fish_Bridge.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/view/Fish_ViewManage.h"

namespace fish {

namespace {

template <class Half>
void destroy(Half*& half)
{
    delete half;
    half = nullptr;
}

} // namespace

FishStarter g_fish;

bool FishStarter::_init(const std::string& ip, int port, int roomId, const std::string& sessionKey)
{
    // What a failed entry left behind is used again.
    if (!m_pModel) {
        m_pModel = new Fish_ModelManage;
        if (!m_pModel->Init()) {
            tools::logFalse("m_pModel->Init()");
            destroy(m_pModel); // it has no message handlers, so the next entry must not take it
            return false;
        }
    }
    if (!m_pView) {
        m_pView = new Fish_ViewManage;
        CHECK_TRUE(m_pView->Init(), false);
    }
    if (!m_pBridge) {
        m_pBridge = new Fish_Bridge;
        CHECK_TRUE(m_pBridge->Init(), false);
    }
    // Both ends are connected before the login starts, so that its answers find an observer and
    // the views a data source.
    m_pModel->setModelObserver(m_pBridge->GetModelListener());
    m_pView->SetDataSourceProxy(m_pBridge->GetViewDataSourceProxy());
    m_pModel->LoginGameServer(ip, port, roomId, sessionKey);
    return true;
}

void FishStarter::_run()
{
    // Needs an _init that succeeded, as the view is not checked.
    m_pView->EnterScene();
}

void FishStarter::kickOutGame(enBackSeason reason)
{
    if (m_pModel)
        m_pModel->BackLoginScene(reason);
}

void FishStarter::unload_game()
{
    destroy(m_pModel);
    destroy(m_pBridge);
    destroy(m_pView);
    // Last, after the views that used the textures are gone.
    engine::pictures().removeAllTextures();
}

} // namespace fish
