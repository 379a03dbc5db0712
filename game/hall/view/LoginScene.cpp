#include "game/hall/view/LoginScene.h"

#include "game/hall/view/BackLayer.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/LoginLayer.h"

namespace hall {

engine::Ref<engine::Scene> LoginScene::createScene()
{
    auto scene = engine::Scene::create();
    scene->addChild(BackLayer::create());
    scene->addChild(LoginLayer::create(), 0, scene_tag::kLoginLayer);
    return scene;
}

} // namespace hall
