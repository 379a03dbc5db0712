// The table game as the lobby sees it. The one starter, `g_fish`, lives for the process and owns the three halves of
// a table (model, views and the bridge between them) from entering a room until `unload_game`.
#pragma once

#include "game/app/IGameStarter.h"

namespace fish {

class Fish_Bridge;
class Fish_ModelManage;
class Fish_ViewManage;

class FishStarter : public app::IGameStarter {
public:
    static constexpr int kGameId = 1;

    FishStarter() : IGameStarter(kGameId) {}

    /// Null while there is no table. The model goes before the views, and the game scene after both, so a view's
    /// destructor must check these.
    Fish_ModelManage* getModelMgr() const { return m_pModel; }
    Fish_ViewManage* getViewMgr() const { return m_pView; }

    void unload_game() override;
    void kickOutGame(enBackSeason reason) override;

protected:
    void _run() override;
    bool _init(const std::string& ip, int port, int roomId, const std::string& sessionKey) override;

private:
    // Owned, but not by smart pointers: each must stay set while its object is being destroyed, and a table that is
    // still open when the process ends must not be taken down after the engine.
    Fish_ModelManage* m_pModel = nullptr;
    Fish_ViewManage* m_pView = nullptr;
    Fish_Bridge* m_pBridge = nullptr;
};

extern FishStarter g_fish;

} // namespace fish
