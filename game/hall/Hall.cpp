#include "game/hall/Hall.h"

#include "engine/app/Director.h"
#include "game/hall/bridge/Hall_Bridge.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/hall/view/Hall_ViewManage.h"

namespace hall {

Hall* Hall::getInstance()
{
    static Hall instance;
    return &instance;
}

bool Hall::init()
{
    CHECK_TRUE(Hall_ModelManage::GetInstance()->Init(), false);
    CHECK_TRUE(Hall_Bridge::GetInstance()->Init(), false);
    CHECK_TRUE(Hall_ViewManage::GetInstance()->Init(), false);
    model().SetModelObserver(Hall_Bridge::GetInstance()->GetModelListener());
    views().SetDataSourceProxy(Hall_Bridge::GetInstance()->GetViewDataSourceProxy());
    return true;
}

bool Hall::run()
{
    if (views().EnterScene()->child(scene_tag::kLoginLayer))
        return true;
    // Only the splash leads on to the login: without it, the window would stay black for ever.
    engine::director().replaceScene(nullptr);
    return false;
}

} // namespace hall
