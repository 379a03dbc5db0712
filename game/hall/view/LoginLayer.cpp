#include "game/hall/view/LoginLayer.h"

#include "engine/app/Director.h"
#include "game/commonView/ScreenKit.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/tools/resourceCenter/ResouceCenter.h"
#include "game/tools/ui/ViewKit.h"

namespace hall {

namespace {

namespace act = engine::act;
using tools::ui::place;

bool g_splashShown = false;

} // namespace

bool LoginLayer::init(const std::string& platformPicture)
{
    if (g_splashShown) {
        _initView();
        return true;
    }
    GamePlatformCenter::getInstance(); // it must be listening before the first login
    if (!platformPicture.empty())
        return showPlatformPicture(platformPicture);
    engine::Sprite* startSprite = showStartPicture();
    if (startSprite)
        tools::ui::coverScreen(*startSprite);
    return startSprite != nullptr;
}

bool LoginLayer::showPlatformPicture(const std::string& picture)
{
    auto* platformSprite = place(*this, engine::Sprite::create(picture), size().center());
    CHECK_PTR(platformSprite, false);
    platformSprite->run(
        act::sequence(act::delay(2), act::fadeOut(1), act::call([this] { showStartPicture(); }), act::removeSelf()));
    return true;
}

engine::Sprite* LoginLayer::showStartPicture()
{
    auto* startSprite = place(*this, views().resources().createSprite(resource::kSplash), size().center());
    CHECK_PTR(startSprite, nullptr);
    startSprite->setOpacity(0);
    startSprite->run(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1), act::call([this] { _initView(); })));
    return startSprite;
}

void LoginLayer::_initView()
{
    if (!std::exchange(g_splashShown, true))
        engine::post(notify::kEnterLoginView);
    addBackdrop(*this, 0);
}

bool LoginLayer::addBackdrop(engine::Node& screen, int logoZOrder)
{
    auto* bg = screen.addChild(views().resources().createSprite(resource::kBackground), -1);
    CHECK_PTR(bg, false);
    tools::ui::coverScreen(*bg);

    const engine::Vec2 logoAt{screen.width() / 2, screen.height() * 10 / 16};
    auto* logo = place(screen, views().resources().createSprite(resource::kLogo), logoAt, logoZOrder);
    CHECK_PTR(logo, false);
    return true;
}

} // namespace hall
