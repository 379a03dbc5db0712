#include "game/hall/view/BackLayer.h"

#include "game/hall/HallNotifications.h"

namespace hall {

bool BackLayer::init()
{
    Layer::onKeyReleased([this](engine::Key key) { onKeyReleased(key); });
    return true;
}

void BackLayer::onKeyReleased(engine::Key key)
{
    if (key != engine::Key::Back && key != engine::Key::Backspace)
        return;
    bool unclaimed = true;
    engine::post(notify::kEnterBackKey, unclaimed);
    if (unclaimed)
        confirmLoginScene();
}

void BackLayer::confirmLoginScene()
{
    engine::post(notify::kWillQuitGame);
}

} // namespace hall
