#include "game/hall/view/Hall_ViewManage.h"

#include "engine/app/Director.h"
#include "engine/gfx/Pictures.h"
#include "game/app/App.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/FishHallLayer.h"
#include "game/hall/view/LoginLayer.h"
#include "game/hall/view/LoginScene.h"
#include "game/hall/view/RoomHallLayer.h"
#include "game/tools/resourceCenter/ResouceCenter.h"

#include <array>

namespace hall {

namespace {

struct Screen {
    int tag;
    const char* logName;
    engine::Ref<engine::Layer> (*create)();
};

template <class T>
engine::Ref<engine::Layer> createScreen()
{
    return T::create();
}

/// By enLoginLayerType.
constexpr std::array<Screen, 3> kScreens{{
    {scene_tag::kLoginLayer, "pLoginLayer", createScreen<LoginLayer>},
    {scene_tag::kRoomList, "pRoomLayer", createScreen<RoomHallLayer>},
    {scene_tag::kMainScreen, "pHallLayer", createScreen<FishHallLayer>},
}};

bool hasScreen(enLoginLayerType type)
{
    return type >= 0 && type < std::ssize(kScreens);
}

} // namespace

Hall_ViewManage::Hall_ViewManage() = default;
Hall_ViewManage::~Hall_ViewManage() = default;

Hall_ViewManage* Hall_ViewManage::GetInstance()
{
    static Hall_ViewManage instance;
    return &instance;
}

bool Hall_ViewManage::Init()
{
    for (const char* picture : {"tools/downappprogress.png", "tools/downappprogressbg.png"})
        engine::pictures().loadAsync(picture, [](engine::Texture*) {});
    m_resources = tools::ResouceCenter::create();
    m_resources->loadResourceConfig("hall/config/resource.xml");
    return true;
}

engine::Scene* Hall_ViewManage::EnterScene()
{
    engine::director().replaceScene(LoginScene::createScene());
    return engine::director().nextScene();
}

void Hall_ViewManage::Login_ChangeLayer(enLoginLayerType type, engine::Scene* scene)
{
    if (!hasScreen(type)) {
        LOG_ERROR("<error> %s : %d Line login scene not this layer type:%d", __func__, __LINE__, type);
        return;
    }
    CHECK_PTR(scene);
    const Screen& wanted = kScreens[type];
    if (scene->child(wanted.tag))
        return;
    CHECK_PTR_AS(wanted.logName, scene->addChild(wanted.create(), 0, wanted.tag));
    for (const Screen& other : kScreens) {
        if (other.tag != wanted.tag)
            scene->removeChild(other.tag);
    }
}

engine::Layer* Hall_ViewManage::GetLoginLayer(enLoginLayerType type)
{
    if (!hasScreen(type) && type != enLoginLayerType_reserved)
        return nullptr;
    const int tag = hasScreen(type) ? kScreens[type].tag : scene_tag::kReservedScreen;
    return dynamic_cast<engine::Layer*>(getChildFromCurScene(tag));
}

void Hall_ViewManage::CheckVersion()
{
    engine::post(notify::kVersionCheckOut, app::globalData().m_globalConfig.version);
}

void Hall_ViewManage::VersionCheckOut(const S_PacketVersionRsp& rsp)
{
    const S_Hall_String_Info& texts = dataProxy().getStringInfo();
    const auto decline = [this, kind = rsp.kind] { btnCancelCallback(kind); };
    if (rsp.kind == S_PacketVersionRsp::kForced)
        popupVersionBox(texts.versionUpdateTips2, rsp.url, decline);
    else if (rsp.kind == S_PacketVersionRsp::kOptional)
        popupVersionBox(texts.versionUpdateTips1, rsp.url, decline);
}

void Hall_ViewManage::btnCancelCallback(int kind)
{
    if (kind == S_PacketVersionRsp::kOptional)
        GamePlatformCenter::getInstance()->beginQuickLogin();
    else
        ExitGame();
}

void Hall_ViewManage::ExitGame()
{
    engine::director().quit();
}

} // namespace hall
