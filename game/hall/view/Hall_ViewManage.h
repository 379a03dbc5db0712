// The way into the lobby's views: it builds the lobby scene, switches it between its three screens and opens the
// dialogs on it. One object for the process, which also holds the lobby's resources and its view of the model.
#pragma once

#include "game/commonView/SceneViewManage.h"
#include "game/hall/HallRecords.h"
#include "game/hall/IHall_DataProxy.h"

#include <memory>

struct shopmallDynamicConfig;

namespace engine {
class Layer;
class Scene;
} // namespace engine

namespace tools {
class ResouceCenter;
}

namespace hall {

/// The entries of hall/config/resource.xml.
namespace resource {
enum Sprite { kSplash, kBackground, kLogo };
enum Layout { kTopBar, kBottomBar };
} // namespace resource

/// The children of the lobby scene.
namespace scene_tag {
inline constexpr int kLoginLayer = 6;
inline constexpr int kRoomList = 7;
inline constexpr int kMainScreen = 9;
inline constexpr int kReservedScreen = 11;
inline constexpr int kSignin = 70;
inline constexpr int kHelp = 300;
inline constexpr int kLoginDialog = 1010;
inline constexpr int kSettings = 1020;
inline constexpr int kFreeCoins = 1100;
inline constexpr int kRanking = 1200;
} // namespace scene_tag

class Hall_ViewManage : public SceneViewManage {
public:
    static constexpr int kDialogZ = 30;
    static constexpr int kUpperDialogZ = 40;

    static Hall_ViewManage* GetInstance();

    bool Init();
    void SetDataSourceProxy(IHall_DataProxy* proxy) { m_dataProxy = proxy; }
    IHall_DataProxy* GetDataSourceProxy() const { return m_dataProxy; }
    tools::ResouceCenter& resources() const { return *m_resources; }

    /// A new lobby scene with its login layer, which runs from the end of this frame.
    engine::Scene* EnterScene();
    /// Shows that screen in the scene and removes the other two, unless it is there already.
    void Login_ChangeLayer(enLoginLayerType type, engine::Scene* scene);
    /// That screen of the running scene, or null.
    engine::Layer* GetLoginLayer(enLoginLayerType type);

    // A second call while the dialog is open does nothing.
    void OpenSignin(const std::vector<RewardItem>& days, int today);
    void OpenHelper();
    void OpenFreeGet(int amount, int times, int gold, int seconds);
    void OpenLoginDialog();
    // A second call opens a second dialog.
    void OpenShopmall(const shopmallDynamicConfig& config);
    void OpenSet(int volume, bool soundOn);
    void OpenOnlineService();
    void openRankingList();
    /// Hands the server's answer to the sign-in dialog.
    void Signin(int result);

    void CheckVersion();
    void VersionCheckOut(const S_PacketVersionRsp& rsp);
    void btnCancelCallback(int kind);
    void ExitGame();

private:
    Hall_ViewManage();
    ~Hall_ViewManage();

    IHall_DataProxy* m_dataProxy = nullptr;
    std::unique_ptr<tools::ResouceCenter> m_resources;
};

inline Hall_ViewManage& views()
{
    return *Hall_ViewManage::GetInstance();
}

/// The model, as the screens may read it.
inline const IHall_DataProxy& dataProxy()
{
    return *views().GetDataSourceProxy();
}

} // namespace hall
