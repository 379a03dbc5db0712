/*
 * Builds the table inside the running game scene, finds its layers again and plays the map's
 * music. EnterScene swaps the scene in and starts loading; when loading ends, the scene calls
 * BeginGame, which adds the map, fish, cannon and menu layers and has the next map prepared.
 * Layers are not kept in members: a lookup goes through gameScene() and a tag, and gives null once
 * another scene runs. The data proxy must be set before EnterScene, because the loading tip, the
 * maps and the sound read through it unchecked.
 */
#include "game/games/fish/view/Fish_ViewManage.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Settings.h"
#include "engine/gfx/Pictures.h"
#include "game/app/Notifications.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/GameScene.h"
#include "game/games/fish/view/MapLayer.h"
#include "game/games/fish/view/NoviceGuidLayer.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"

namespace fish {

namespace {

constexpr const char* kSheets[] = {"tools/bullet/bullets.plist", "tools/IonNet/IconNet.plist", "tools/coin/coin.plist"};

/// By `enGameLayerType`.
constexpr int kLayerTags[] = {scene_tag::kBackLayer, scene_tag::kMap,    scene_tag::kFishLayer,
                              scene_tag::kUILayer,   scene_tag::kUnused, scene_tag::kMenuLayer};

} // namespace

Fish_ViewManage::Fish_ViewManage()
    : m_fishManage(std::make_unique<FishManage>()), m_crashManage(std::make_unique<CrashManage>())
{
    // No scene enters this node, so it enters itself; CreateReplaceMap runs its delays as actions
    // on it.
    enter();
}

Fish_ViewManage::~Fish_ViewManage()
{
    // The scene lives on until the swap. These layers go now, while what they hand their fish back to is still here.
    using namespace scene_tag;
    if (GameScene* scene = gameScene()) {
        // Both fish layers are listed, since during a map slide the leaving one stays in the scene
        // under its own tag.
        for (const int tag : {kOldFishLayer, kFishLayer, kUILayer, kBackLayer, kMap, kNextMap})
            scene->removeChild(tag);
    }
    exit();
}

bool Fish_ViewManage::Init()
{
    for (const char* sheet : kSheets)
        engine::pictures().addSheet(sheet);
    return m_crashManage->init();
}

GameScene* Fish_ViewManage::gameScene()
{
    // The cast gives null both when no scene runs and when a different kind does, so one check
    // serves callers.
    return dynamic_cast<GameScene*>(engine::director().scene());
}

engine::Layer* Fish_ViewManage::GetLayer(enGameLayerType type) const
{
    const GameScene* scene = gameScene();
    // The type indexes kLayerTags, so a new last enumerator needs an entry there and a new bound
    // here. As an example, enGameLayerType_fish is 2 and picks kFishLayer, which is tag 4.
    if (!scene || type < 0 || type > enGameLayerType_menu)
        return nullptr;
    return scene->child<engine::Layer>(kLayerTags[type]);
}

FishLayer* Fish_ViewManage::fishLayer() const
{
    // While a map slides in, this is already the new layer, because EnterNextMapGame retags the
    // old one first.
    return dynamic_cast<FishLayer*>(GetLayer(enGameLayerType_fish));
}

UILayer* Fish_ViewManage::uiLayer() const
{
    return dynamic_cast<UILayer*>(GetLayer(enGameLayerType_ui));
}

UIMenuLayer* Fish_ViewManage::menuLayer() const
{
    return dynamic_cast<UIMenuLayer*>(GetLayer(enGameLayerType_menu));
}

GameScene* Fish_ViewManage::EnterScene()
{
    const engine::Ref<GameScene> scene = GameScene::create();
    engine::director().replaceScene(scene);
    scene->LoadResources();
    return scene;
}

void Fish_ViewManage::LoadResource()
{
    GameScene* scene = gameScene();
    CHECK_PTR(scene);
    scene->LoadResources();
}

void Fish_ViewManage::BeginGame()
{
    m_curMapType = m_dataProxy->getCurGameMapType();
    // The cannon layer is made first, since it finds out whether the table is turned.
    const engine::Ref<UILayer> cannons = UILayer::create();
    addTableLayer(MapLayer::create(m_curMapType), scene_z::kMap, scene_tag::kMap);
    addTableLayer(FishLayer::create(), scene_z::kFish, scene_tag::kFishLayer);
    addTableLayer(cannons, scene_z::kUI, scene_tag::kUILayer);
    // Goes through addDialog and not addTableLayer, so the menu stays upright on a turned table.
    addDialog(UIMenuLayer::create(), "menuLayer", scene_z::kMenu, scene_tag::kMenuLayer);

    // Needs m_bRotateView settled, as it decides on which side of the screen the next map waits.
    // The connecting picture follows after about 0.05 seconds, the map after about 0.1.
    CreateReplaceMap(m_dataProxy->getNextGameMapType());
    playMapMusic(m_curMapType);
    if (!engine::settings().getBool(NoviceGuidLayer::kSeenKey))
        pauseSceneAndPushNoviceGuide();
    m_fishManage->StartTimer();
    engine::post(notify::kEnterGameSuccessed);
}

void Fish_ViewManage::addTableLayer(const engine::Ref<engine::Node>& layer, int zOrder, int tag)
{
    if (addDialog(layer, "layer", zOrder, tag) && m_bRotateView)
        layer->setRotation(180);
}

void Fish_ViewManage::pauseSceneAndPushNoviceGuide()
{
    addDialog(NoviceGuidLayer::create(), "noviceLayer", scene_z::kGuide, scene_tag::kGuide);
}

void Fish_ViewManage::BackToHall(enBackSeason season)
{
    m_fishManage->StopTimer();
    // The lambda copies only the season and leaves `this` out, because this object may be deleted
    // while the notification is being handled.
    engine::scheduler().post([season] { engine::post(app::notify::kGameBackToHall, season); });
}

void Fish_ViewManage::ExitGame()
{
    engine::director().quit();
}

void Fish_ViewManage::PlayerBackgroundMusic(const char* szMusic)
{
    CHECK_PTR(szMusic);
    // The proxy's setting decides here, not m_isOpenMusic, so the proxy must already report sound
    // on when SetIsOpenMusic(true) restarts the music.
    if (m_dataProxy->isOpenMusic())
        engine::audio().playMusic(szMusic);
}

int Fish_ViewManage::PlayerMusicEffect(const char* file, bool loop)
{
    // `&&` binds tighter than `?:`, so a null file and muted sound both give kNoEffect, an id that
    // stopMusicEffect ignores.
    return file && m_dataProxy->isOpenMusic() ? engine::audio().playEffect(file, loop) : engine::Audio::kNoEffect;
}

void Fish_ViewManage::stopMusicEffect(int effectId)
{
    if (effectId != engine::Audio::kNoEffect)
        engine::audio().stopEffect(effectId);
}

void Fish_ViewManage::playMapMusic(enGameMapType map)
{
    // The map indexes the table directly, so it must be a real one, below enGameMapType_Max.
    PlayerBackgroundMusic(ResourceConfig::szBackgroundMusicName[map]);
}

void Fish_ViewManage::YueBinOver()
{
    playMapMusic(m_dataProxy->getCurGameMapType());
}

void Fish_ViewManage::SetIsOpenMusic(bool on)
{
    // exchange() returns the old value, so repeating the current setting neither restarts nor
    // stops the music.
    if (std::exchange(m_isOpenMusic, on) == on)
        return;
    if (!on) {
        engine::audio().stopMusic();
        return;
    }
    // Until BeginGame has run, the type is still enGameMapType_Max, which would index past the
    // real maps.
    CHECK_TRUE(m_curMapType < enGameMapType_Max);
    playMapMusic(m_curMapType);
}

} // namespace fish
