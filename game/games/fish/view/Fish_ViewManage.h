// The one way to the game scene, for the model and for the views: it builds and finds the scene's layers, slides the
// next map in, plays the table's sound and opens its boxes and dialogs. It holds the fish bookkeeping and the collision
// world. `g_fish` owns it while a table is open.
#pragma once

#include "engine/scene/Layer.h"
#include "game/app/IGameStarter.h"
#include "game/commonView/SceneViewManage.h"
#include "game/games/fish/FishStarter.h"
#include "game/games/fish/bridge/IFish_DataProxy.h"

#include <memory>

namespace fish {

class CrashManage;
class FishLayer;
class FishManage;
class GameScene;
class UILayer;
class UIMenuLayer;

enum enGameLayerType : int {
    enGameLayerType_back,
    enGameLayerType_map,
    enGameLayerType_fish,
    enGameLayerType_ui,
    enGameLayerType_unused,
    enGameLayerType_menu,
};

/// The tags of the game scene's children.
namespace scene_tag {
enum : int {
    kBackLayer = 1,
    kMap = 2,
    kNextMap = 3,
    kFishLayer = 4,
    kUILayer = 5,
    kOldFishLayer = 10,
    kUnused = 13,
    kGuide = 15,
    kMenuLayer = 20,
    kMapConnection = 300,
    kLoading = 900,
    kFanKuiDialog = 1000,
    kLoginDialog = 1010,
    kSetDialog = 1020,
    kFreeGetDialog = 1100,
};
}

/// Their drawing order.
namespace scene_z {
enum : int { kBackLayer = 1, kMap = 5, kFish = 6, kUI = 10, kMenu = 11, kGuide = 29, kDialog = 30, kBox = 50 };
}

/// A node only for the sake of its actions; it is in no scene.
class Fish_ViewManage : public engine::Node, public SceneViewManage {
public:
    Fish_ViewManage();
    ~Fish_ViewManage() override;
    bool Init();

    void SetDataSourceProxy(IFish_DataProxy* proxy) { m_dataProxy = proxy; }
    IFish_DataProxy* GetDataSourceProxy() const { return m_dataProxy; }
    FishManage* GetFishManage() const { return m_fishManage.get(); }
    CrashManage* GetCrashManage() const { return m_crashManage.get(); }

    // The running scene. What is not there is null.

    engine::Layer* GetLayer(enGameLayerType type) const;
    FishLayer* fishLayer() const;
    UILayer* uiLayer() const;
    UIMenuLayer* menuLayer() const;
    static engine::Node* GetChildFromCurScene(int tag) { return getChildFromCurScene(tag); }
    /// Boxes and dialogs stay upright when the table is turned, so this turns nothing.
    static bool AddChildToCurScene_AutoRotate(const engine::Ref<engine::Node>& node, int zOrder)
    {
        return AddChildToCurScene(node, zOrder);
    }

    // From loading to leaving

    GameScene* EnterScene();
    void LoadResource();
    void runGameView() { LoadResource(); }
    /// Builds the table once loading is done.
    void BeginGame();
    void pauseSceneAndPushNoviceGuide();
    /// Tells the lobby in the next pass of the main thread, since the lobby answers by deleting this object.
    void BackToHall(enBackSeason season);
    static void ExitGame();
    void ClearData() {}

    // Changing the map

    /// Sets the next map up beside the screen.
    void CreateReplaceMap(enGameMapType next);
    /// Slides the prepared map in. The old fish leave with the old map.
    void EnterNextMapGame(enGameMapType type, int seconds);
    void ChangeNexpMapOK(enGameMapType type);

    // Sound. Nothing plays while the player has it off.

    void PlayerBackgroundMusic(const char* szMusic);
    /// The effect's id, or -1. A null file is silence.
    int PlayerMusicEffect(const char* file, bool loop = false);
    void stopMusicEffect(int effectId);
    /// The fish parade is over: back to the map's own music.
    void YueBinOver();
    void SetIsOpenMusic(bool on);
    bool GetIsOpenMusic() const { return m_isOpenMusic; }

    // Dialogs

    /// Offers a new version: kind 0 must be taken, kind 1 may be declined.
    void VersionCheckOut(int kind, const std::string& text, const std::string& url);
    void OpenShopmall();
    void OpenSet(int musicVolume, bool musicOn);
    void OpenFreeGet(int amount, int times, int gold, int seconds);
    void OpenFanKuiDialog();
    void OpenLoginDialog();
    void OpenOnlineService();
    void OpenHelpDialog();

    /// The player has a top seat, so the table is shown turned by half. Set by the cannon layer.
    bool m_bRotateView = false;

private:
    /// Null while another scene runs, whose tags mean other things.
    static GameScene* gameScene();
    void addTableLayer(const engine::Ref<engine::Node>& layer, int zOrder, int tag);
    void placeMapConnection(enGameMapType next);
    void placeNextMap(enGameMapType next);
    void playMapMusic(enGameMapType map);
    static void btnCancelCallback(int kind);

    std::unique_ptr<FishManage> m_fishManage;
    std::unique_ptr<CrashManage> m_crashManage;
    IFish_DataProxy* m_dataProxy = nullptr;
    enGameMapType m_curMapType = enGameMapType_Max; ///< the first map; later changes leave it alone
    bool m_isOpenMusic = true;
};

/// The open table's view manager and data proxy. Not for destructors of views, which may outlive both.
inline Fish_ViewManage& tableView()
{
    return *g_fish.getViewMgr();
}

inline IFish_DataProxy& dataProxy()
{
    return *tableView().GetDataSourceProxy();
}

} // namespace fish
