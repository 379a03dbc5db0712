#include "game/games/fish/view/GameScene.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Pictures.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FishBackLayer.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/tools/ui/LoadingResourceLayer.h"

#include <cstdlib>

namespace fish {

namespace {

using tools::ui::LoadingResourceLayer;

// The bar has one step for each fish sheet, which arrives later. All others are done before the first frame.
constexpr int kLoadingSteps = 101;
constexpr int kSheetSteps = std::size(ResourceConfig::szFishBigPictureRes);
/// The screen stays up after loading while the first fish swim in behind it.
constexpr int kLingerSeconds = 3;

constexpr const char* kOtherEffects[] = {
    "sounds/YaoJiang.mp3",    "sounds/bossShow.mp3",        "sounds/item/Flower.mp3",
    "sounds/item/tuoXie.mp3", "sounds/item/tuoXieBoLi.mp3", "sounds/item/YaPao.mp3",
    "sounds/lightShot.mp3",   "sounds/zhuanPan.mp3",        "sounds/qiaoLuo.mp3"};
/// Bursts, wheels, gifts and the like, some of dozens of pictures that the middle of a game has no time to decode.
constexpr const char* kEffectFolders[] = {"games/fish/tools", "games/fish/upLevel", "games/ui", "tools",
                                          "common/item",      "module/common"};

std::string randomTip()
{
    const std::vector<std::string>& tips = dataProxy().getTipsConfig();
    return tips.empty() ? std::string() : dataProxy().getTipText() + tips[lrand48() % tips.size()];
}

void countStep(const engine::Scene* curScene)
{
    CHECK_PTR(curScene);
    auto* progresstools = curScene->child<LoadingResourceLayer>(scene_tag::kLoading);
    CHECK_PTR(progresstools);
    progresstools->AddProgress(1);
}

void loadFishSheets()
{
    for (const ResourceConfig::Sheet& sheet : ResourceConfig::szFishBigPictureRes) {
        // The scene that asked may be gone by then, so the step goes to whichever runs.
        engine::pictures().loadAsync(sheet.picture, [sheet](engine::Texture*) {
            engine::pictures().addSheet(sheet.plist, sheet.picture);
            countStep(engine::director().scene());
        });
    }
}

template <std::size_t N>
void preloadEffects(const char* const (&files)[N])
{
    for (const char* file : files) {
        if (file)
            engine::audio().preloadEffect(file);
    }
}

void loadSounds()
{
    preloadEffects(ResourceConfig::szFishDyingMusicEffect);
    preloadEffects(ResourceConfig::szHitFishMusicEffect);
    for (const char* music : ResourceConfig::szBackgroundMusicName)
        engine::audio().preloadMusic(music);
    engine::audio().preloadMusic(ResourceConfig::szYueBinMusic);
    preloadEffects(kOtherEffects);
}

} // namespace

bool GameScene::init()
{
    addChild(FishBackLayer::create(), scene_z::kBackLayer, scene_tag::kBackLayer);
    return true;
}

GameScene::~GameScene()
{
    LOG_INFO("delete Fish_GameScene!!!");
    engine::post(notify::kReleaseFishData);
}

void GameScene::LoadResources()
{
    const auto screen = LoadingResourceLayer::create(
        kLoadingSteps, 0, "games/loading/loadingback.png", randomTip(), [this] { _LoadResourcesOK(); }, kLingerSeconds);
    LoadingResourceLayer* progresstools = addChild(screen, scene_z::kDialog, scene_tag::kLoading);
    CHECK_PTR(progresstools);
    engine::pictures().preloadFolder("wave");
    loadFishSheets();
    loadSounds();
    progresstools->AddProgress(kLoadingSteps - kSheetSteps);
}

void GameScene::_LoadResourcesOK()
{
    m_loaded = true;
    CHECK_PTR(g_fish.getViewMgr());
    tableView().BeginGame();
    for (const char* folder : kEffectFolders)
        engine::pictures().preloadFolder(folder);
}

void GameScene::showLoadResourceBar()
{
    if (engine::Node* screen = child(scene_tag::kLoading))
        screen->setVisible(true);
}

void GameScene::_LoadArmatureBack(float)
{
    countStep(this);
}

} // namespace fish
