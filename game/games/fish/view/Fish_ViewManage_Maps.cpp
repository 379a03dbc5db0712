// Changing the map. Three things stand in a row: the current map, a connecting picture and, beyond the edge of the
// screen, the next map. A change slides the whole row along by one map.
#include "game/games/fish/view/Fish_ViewManage.h"

#include "engine/app/Director.h"
#include "engine/gfx/Pictures.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/GameScene.h"
#include "game/games/fish/view/MapLayer.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/UILayer.h"

namespace fish {

namespace act = engine::act;

namespace {

/// The two big pictures are loaded a few frames apart, so that no frame pays for both.
constexpr float kPrepareSeconds = 0.05f;

/// From one map of the row to the next. The row runs to the right, or to the left when the table is turned.
engine::Vec2 stride(const engine::Node* connection, bool turned)
{
    const float length = engine::visibleSize().width + (connection ? connection->width() : 0);
    return {turned ? -length : length, 0};
}

} // namespace

void Fish_ViewManage::CreateReplaceMap(enGameMapType next)
{
    run(act::sequence(act::delay(kPrepareSeconds), act::call([this, next] { placeMapConnection(next); }),
                      act::delay(kPrepareSeconds), act::call([this, next] { placeNextMap(next); })));
}

void Fish_ViewManage::placeMapConnection(enGameMapType next)
{
    const auto conPicture = engine::Sprite::create(ResourceConfig::s_szMapConnectPath[next]);
    CHECK_PTR(conPicture);
    if (m_dataProxy->getAdaptScreen() == app::enAdaptScreen_fixedWidth)
        conPicture->setScaleY(m_dataProxy->getAdaptScreenScaleFactor());
    conPicture->setPosition(engine::visibleSize().center() + stride(conPicture, m_bRotateView) / 2);
    addTableLayer(conPicture, scene_z::kMap, scene_tag::kMapConnection);
}

void Fish_ViewManage::placeNextMap(enGameMapType next)
{
    const auto replaceMapLayer = MapLayer::create(next);
    CHECK_PTR(replaceMapLayer);
    replaceMapLayer->setPosition(stride(getChildFromCurScene(scene_tag::kMapConnection), m_bRotateView));
    addTableLayer(replaceMapLayer, scene_z::kMap, scene_tag::kNextMap);
}

void Fish_ViewManage::EnterNextMapGame(enGameMapType type, int seconds)
{
    UILayer* uiLayer = this->uiLayer();
    CHECK_PTR(uiLayer);
    const GameScene* scene = gameScene();
    if (scene->child(scene_tag::kOldFishLayer)) {
        // The last slide is still running. It ends here, and there is no time to prepare this one at leisure.
        ChangeNexpMapOK(type);
        stopActions();
        placeMapConnection(type);
        placeNextMap(type);
    }

    engine::Node* replaceMapLayer = scene->child(scene_tag::kNextMap);
    CHECK_PTR(replaceMapLayer);
    engine::Node* conPicture = scene->child(scene_tag::kMapConnection);
    CHECK_PTR(conPicture);
    engine::Node* curMapLayer = scene->child(scene_tag::kMap);
    CHECK_PTR(curMapLayer);
    engine::Node* fishLayer = scene->child(scene_tag::kFishLayer);
    CHECK_PTR(fishLayer);

    uiLayer->SetCanShotBullet(false);
    const auto duration = static_cast<float>(seconds);
    const engine::Vec2 distance = -stride(conPicture, m_bRotateView);
    for (engine::Node* leaving : {conPicture, curMapLayer, fishLayer})
        leaving->run(act::moveBy(duration, distance));
    replaceMapLayer->run(act::sequence(act::moveTo(duration, {}), act::call([this, type] { ChangeNexpMapOK(type); })));

    fishLayer->setTag(scene_tag::kOldFishLayer);
    addTableLayer(FishLayer::create(), scene_z::kFish, scene_tag::kFishLayer);
    PlayerBackgroundMusic(ResourceConfig::szYueBinMusic);

    // The row is filled up again just as the formation swims in, and decoding a map takes longer than a frame.
    const enGameMapType afterNext = m_dataProxy->getNextGameMapType();
    engine::pictures().preload(ResourceConfig::s_szMapConnectPath[afterNext]);
    engine::pictures().preload(ResourceConfig::s_szMapFilePath[afterNext]);
}

void Fish_ViewManage::ChangeNexpMapOK(enGameMapType)
{
    engine::Node* replaceMapLayer = getChildFromCurScene(scene_tag::kNextMap);
    CHECK_PTR(replaceMapLayer);
    for (const int tag : {scene_tag::kMap, scene_tag::kMapConnection, scene_tag::kOldFishLayer})
        RemoveChildFromCurScene(tag);
    replaceMapLayer->stopActions();
    replaceMapLayer->setTag(scene_tag::kMap);
    replaceMapLayer->setPosition({});

    if (UILayer* cannons = uiLayer())
        cannons->SetCanShotBullet(true);
    else
        LOG_ERROR("<error> %s : %d Line uiLayer is nullptr", __func__, __LINE__);

    CreateReplaceMap(m_dataProxy->getNextGameMapType());
    engine::post(notify::kEnterNextMapSuccess);
}

} // namespace fish
