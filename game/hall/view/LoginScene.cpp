#include "game/hall/view/LoginScene.h"

#include "engine/ui/Menu.h"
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

bool LoginScene::init()
{
    const auto startItem =
        engine::MenuItem::createImage("loginscene/starMenuButton01.png", "loginscene/starMenuButton02.png",
                                      [](engine::MenuItem&) { menuBeginGameCallback(); });
    CHECK_PTR(startItem, false);
    addChild(engine::Menu::create({startItem}), 1);
    return true;
}

} // namespace hall
