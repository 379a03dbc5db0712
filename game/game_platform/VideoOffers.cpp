/*
 * Builds the two video offers on one shared base. Each init gives initOffer its layout, button and
 * click point; the button then starts the video through GamePlatformCenter, and a touch that
 * reaches the layer itself removes the offer.
 */
#include "game/game_platform/VideoOffers.h"

#include "game/game_platform/GamePlatformCenter.h"
#include "game/tools/ui/ViewKit.h"

engine::Node* VideoOffer::initOffer(const std::string& layout, int buttonTag, const char* buttonName, int clickPoint,
                                    bool swallows)
{
    constexpr int kLayoutTag = 50;
    constexpr int kLayoutZ = 3;
    Node* root = tools::ui::addCenteredLayout(*this, layout, kLayoutZ);
    // Without its button the offer is of no use, so the null makes init fail.
    if (!tools::ui::bindButton(root, buttonTag, buttonName, [clickPoint] { playVideo(clickPoint); }))
        return nullptr;
    root->setTag(kLayoutTag);
    addTouchListener({.began = [this](const engine::Touch&) { return TouchBegan(); }, .swallows = swallows});
    return root;
}

void VideoOffer::playVideo(int clickPoint)
{
    GamePlatformCenter::getInstance()->playVideo(clickPoint);
}

bool VideoOffer::TouchBegan()
{
    run(engine::act::removeSelf());
    return true;
}

bool UIVideoAdsAward::init()
{
    constexpr int kButton = 10;
    return initOffer("platform/UIVedioAdsDialog_1.json", kButton, "playVideoBtn1", enVideoClickPoint_catch, true);
}

bool UINoCoinsVideoAdsAward::init()
{
    constexpr int kButton = 30;
    Node* root =
        initOffer("platform/UINoCoinsVideoAdsAward_1.json", kButton, "playVideoBtn", enVideoClickPoint_noCoins, false);
    if (!root)
        return false;
    // Taking the root's size and moving the root to the origin lets _noCoin place the layout by
    // positioning the layer.
    setSize(root->size());
    root->setPosition(0, 0);
    return true;
}
