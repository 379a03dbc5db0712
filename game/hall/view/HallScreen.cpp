#include "game/hall/view/HallScreen.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Particles.h"
#include "engine/ui/ImageView.h"
#include "game/app/App.h"
#include "game/commonView/ScreenKit.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/tools/ui/ViewKit.h"

namespace hall {

namespace {

using namespace tools::ui;
namespace act = engine::act;

std::string portraitPath()
{
    const std::string path = dataProxy().getUserIconPath();
    if (path.empty())
        LOG_ERROR("No find userIcon");
    return path;
}

std::string goldText()
{
    return std::to_string(dataProxy().getPropNum(enPropNumType_gold));
}

} // namespace

bool HallScreen::initBars(engine::Node& playerBar, engine::Node& messageBar)
{
    auto* userButton = bindButton(&playerBar, m_plan.userButton, "userBtn", open_userInfo);
    auto* freeCoinsButton = bindButton(&playerBar, m_plan.freeCoinsButton, "freeGetBtn", open_freeGet);
    auto* messageButton = bindButton(&messageBar, m_plan.messageButton, "messageBtn", open_message);
    auto* unreadMark = childOf(messageButton, m_plan.unreadMark.tag, m_plan.unreadMark.name);
    const bool complete = userButton && freeCoinsButton && unreadMark &&
                          bindButton(&playerBar, m_plan.shopButton, "shopmallBtn", open_shopmall) &&
                          bindButton(&playerBar, m_plan.addCoinButton, "addCoinBtn", open_shopmall) &&
                          bindButton(&playerBar, m_plan.settingsButton, "setBtn", open_set) &&
                          bindButton(&playerBar, m_plan.signinButton, "signinBtn", open_signin) &&
                          showPlayer(playerBar, *userButton);
    if (!complete)
        return false;
    freeCoinsButton->setVisible(false);
    unreadMark->setVisible(false);

    observe(notify::kPlayerInfoChanged, [this] { UserInfoChanged(); });
    observe(notify::kHallHaveNewMsg, [this](bool unread) { MsgStatusChanged(unread); });
    observe(notify::kChangePropNumberValue, [this](const S_PropNumChange_Info& change) { changePropEvent(change); });
    observe(notify::kShowOrHideFreeGetBtn, [this](bool show) { showOrHideFreeGet(show); });
    observe(notify::kOpenVoice, [this] { OpenVoice(); });
    return true;
}

bool HallScreen::showPlayer(engine::Node& playerBar, engine::Node& userButton)
{
    // The view is there even without a picture, so that a portrait chosen later has a place.
    auto* userIcon = place(userButton, engine::ImageView::create(), userButton.size().center(), -1);
    userIcon->setTag(m_plan.portrait);
    userIcon->setPicture(portraitPath());
    return setText(&playerBar, m_plan.nickname, "nickname", dataProxy().getNickName()) &&
           setText(&playerBar, m_plan.gold.tag, m_plan.gold.name, goldText());
}

void HallScreen::addBubbles(int zOrder)
{
    place(*this, engine::Particles::create("hall/scene/paopaoEffect.plist"), {width() / 2, 30}, zOrder);
}

engine::Node* HallScreen::bar(Part part) const
{
    return childOf(this, part.tag, part.name);
}

void HallScreen::updateData()
{
    const engine::Node* playerBar = bar(m_plan.playerBar);
    const engine::Node* userButton = childOf(playerBar, m_plan.userButton, "userBtn");
    auto* userIcon = childOf<engine::ImageView>(userButton, m_plan.portrait, "userIcon");
    if (!userIcon)
        return;
    userIcon->setPicture(portraitPath());
    if (setText(playerBar, m_plan.nickname, "nickname", dataProxy().getNickName()))
        setText(playerBar, m_plan.gold.tag, "coinNumLabel", goldText());
}

void HallScreen::updateMsgStatus(bool unread)
{
    const engine::Node* messageButton = childOf(bar(m_plan.messageBar), m_plan.messageButton, "messageBtn");
    if (auto* mark = childOf(messageButton, m_plan.unreadMark.tag, m_plan.unreadMark.name))
        mark->setVisible(unread);
}

void HallScreen::changePropEvent(const S_PropNumChange_Info& change)
{
    if (change.type == enPropNumType_gold)
        setText(bar(m_plan.playerBar), m_plan.gold.tag, "coinNum", std::to_string(change.value));
}

void HallScreen::showOrHideFreeGet(bool show)
{
    if (auto* button = childOf(bar(m_plan.playerBar), m_plan.freeCoinsButton, "freeGetBtn"))
        button->setVisible(show);
}

void HallScreen::OpenVoice()
{
    app::globalData().m_soundOff = false;
    startBackMusic();
}

void HallScreen::startBackMusic()
{
    screen_kit::restartMusic(m_plan.music);
}

void HallScreen::stopBackMusic()
{
    engine::audio().stopMusic();
}

void HallScreen::click_moreBtn()
{
    constexpr float kFoldSeconds = 0.2f;
    const engine::Node* layout = bar(m_plan.messageBar);
    engine::Node* menu = childOf(layout, m_plan.dropDown, "dropBg");
    engine::Node* arrow = menu ? childOf(layout, m_plan.dropDownArrow, "moreBtn") : nullptr;
    if (!arrow)
        return;
    if (menu->isVisible()) {
        arrow->setRotation(180);
        menu->run(act::sequence(act::scaleTo(kFoldSeconds, 1, 0), act::call([menu] { menu->setVisible(false); })));
    } else {
        arrow->setRotation(0);
        menu->setVisible(true);
        menu->run(act::scaleTo(kFoldSeconds, 1));
    }
}

void HallScreen::open_shopmall()
{
    engine::post(notify::kOpenShopmall);
}

void HallScreen::open_friend()
{
    engine::post(notify::kOpenFriendList);
}

void HallScreen::open_message()
{
    engine::post(notify::kOpenMessage);
}

void HallScreen::open_userInfo()
{
    engine::post(notify::kOpenUser, dataProxy().getUserName());
}

void HallScreen::open_service()
{
    engine::post(notify::kOpenOnlineService);
}

void HallScreen::open_freeGet()
{
    engine::post(notify::kOpenFreeGet);
}

void HallScreen::open_help()
{
    engine::post(notify::kOpenHelp);
}

void HallScreen::open_set()
{
    engine::post(notify::kOpenSet);
}

void HallScreen::open_signin()
{
    engine::post(notify::kOpenSignin);
}

void HallScreen::open_RankingList()
{
    engine::post(notify::kOpenRankingList);
}

} // namespace hall
