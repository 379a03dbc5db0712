#include "game/hall/view/FishHallLayer.h"

#include "game/commonView/ScreenKit.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/LoginLayer.h"
#include "game/tools/resourceCenter/ResouceCenter.h"
#include "game/tools/ui/ViewKit.h"

namespace hall {

namespace {

using namespace tools::ui;
namespace act = engine::act;

constexpr int kFriendsButton = 104;
constexpr int kHelpButton = 107;
constexpr int kServiceButton = 200;
constexpr int kNoticeBar = 12;

constexpr int kBubblesZ = 2;
constexpr int kForegroundZ = 3;
constexpr float kCloudPassSeconds = 40;

} // namespace

const HallScreen::Plan FishHallLayer::kPlan{
    .playerBar = {5, "_layout_top"},
    .userButton = 100,
    .portrait = 67,
    .nickname = 103,
    .gold = {102, "coinBg"},
    .addCoinButton = 101,
    .freeCoinsButton = 266,
    .shopButton = 106,
    .signinButton = 105,
    .settingsButton = 108,
    .messageBar = {10, "_layout"}, // the bottom bar, whose layout file gives it the tag
    .messageButton = 201,
    .unreadMark = {252, "msgTip"},
    .dropDown = 43,
    .dropDownArrow = 40,
    .music = "sounds/HallBackMusic.mp3",
};

FishHallLayer::FishHallLayer() : HallScreen(kPlan) {}

bool FishHallLayer::init()
{
    if (!LoginLayer::addBackdrop(*this, kForegroundZ) || !addBars() || !addStartButton() || !addClouds())
        return false;
    screen_kit::addNoticeBar(*this, {width() / 2, height() * 8 / 10 - 3}, kNoticeBar);
    addBubbles(kBubblesZ);
    startBackMusic();
    return true;
}

bool FishHallLayer::addBars()
{
    tools::ResouceCenter& resources = views().resources();
    auto* top = place(*this, resources.createUILayout(resource::kTopBar), {width() / 2, height()}, kForegroundZ);
    CHECK_PTR_AS("_layout_top", top, false);
    top->setAnchor({0.5, 1});
    top->setTag(kPlan.playerBar.tag);

    auto* bottom = place(*this, resources.createUILayout(resource::kBottomBar), {width() / 2, 0}, kForegroundZ);
    CHECK_PTR_AS("_layout_bottom", bottom, false);
    bottom->setAnchor({0.5, 0});

    onClick(bottom->child<engine::Button>(kServiceButton), open_service); // a layout may leave it out
    return initBars(*top, *bottom) && bindButton(top, kFriendsButton, "friendBtn", open_friend) &&
           bindButton(top, kHelpButton, "helpBtn", open_help);
}

bool FishHallLayer::addStartButton()
{
    auto* beginGame = place(*this, engine::Button::create("hall/scene/startGame.png"), {width() / 2, height() * 4 / 14},
                            kForegroundZ);
    CHECK_PTR(beginGame, false);
    beginGame->setName("beginGame");
    onClick(beginGame, click_beginGame);
    return true;
}

bool FishHallLayer::addClouds()
{
    auto* skyBack = addChild(engine::Sprite::create("hall/scene/sky_back.png"));
    CHECK_PTR(skyBack, false);
    const float halfWidth = skyBack->width() / 2;
    const float y = height() - skyBack->height() / 2 - 20;
    skyBack->setPosition(0, y);
    skyBack->run(act::forever(
        act::sequence(act::moveTo(kCloudPassSeconds, {width() + halfWidth, y}), act::moveTo(0, {-halfWidth, y}))));
    return true;
}

void FishHallLayer::click_beginGame()
{
    engine::scheduler().post([] { engine::post(notify::kEnterRoomSelect); });
}

} // namespace hall
