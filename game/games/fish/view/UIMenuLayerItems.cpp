// The menu layer's three items: auto fire, the lock bullet and the light cannon.
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/RadialProgress.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UIAutoFireBox.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

// Below kCountZ, so the item's count stays readable over the countdown ring.
constexpr int kRingZ = 2;
constexpr int kCountZ = 3;
constexpr float kItemScale = 0.7f;

// Reads the number afresh from the data proxy, so the proxy must hold the new number before
// updateItemNum is called.
std::string countOf(enItemsType type)
{
    return std::to_string(dataProxy().getItemNum(type));
}

/// Puts the item's count just inside that corner of its button.
bool addCount(Button& button, enItemsType type, int tag, Vec2 corner)
{
    constexpr float kMargin = 8;
    auto* itemNum =
        button.addChild(CharMapLabel::create(countOf(type), "module/common/shuzi3.png", {18, 24}, '0'), kCountZ, tag);
    CHECK_PTR(itemNum, false);
    // The corner serves as both anchor and position. On a button 100 by 100, {1, 0} puts the
    // label's lower right corner at (92, 8), and {0, 1} its upper left corner at (8, 92), so
    // longer numbers grow inwards.
    itemNum->setAnchor(corner);
    itemNum->setPosition(kMargin + corner.x * (button.width() - 2 * kMargin),
                         kMargin + corner.y * (button.height() - 2 * kMargin));
    return true;
}

} // namespace

bool UIMenuLayer::addItemButtons()
{
    // The two buttons meet at the middle of the layer: one is anchored by its lower right corner,
    // the other by its lower left, which leaves a gap of 4 between them.
    m_lockButton = addItemButton(enItemsType_lockBullet, kLockButton, kLockCount, {1, 0}, width() / 2 - 2);
    m_lightButton = addItemButton(enItemsType_lightCannon, kLightButton, kLightCount, {0, 0}, width() / 2 + 2);
    onClick(m_lockButton, [this] { clickUseLockBullet(); });
    onClick(m_lightButton, clickUseLightBullet);
    return m_lockButton && m_lightButton && addCount(*m_autoFireButton, enItemsType_autoFire, kAutoFireCount, {0, 1});
}

Button* UIMenuLayer::addItemButton(enItemsType type, Tag tag, Tag countTag, Vec2 anchor, float x)
{
    const app::S_Items_Info* itemCfg = dataProxy().getItemInfo(type);
    CHECK_PTR(itemCfg, nullptr);
    Button* itemBtn = addChild(Button::create(itemCfg->icon), 0, tag);
    CHECK_PTR(itemBtn, nullptr);
    itemBtn->setAnchor(anchor);
    itemBtn->setScale(kItemScale);
    itemBtn->setPosition(x, 2);
    place(*itemBtn, Sprite::create("games/menu/itemSocket.png"), itemBtn->size().center(), -1);
    return addCount(*itemBtn, type, countTag, {1, 0}) ? itemBtn : nullptr;
}

// True means just that the request reached the UI layer, not that the item was granted. A refused
// lock bullet is reported through useLockBulletFailed.
bool UIMenuLayer::useItem(enItemsType type)
{
    UILayer* pLayer = tableView().uiLayer();
    CHECK_PTR(pLayer, false);
    pLayer->useItem(pLayer->getMyCannonBackID(), type);
    return true;
}

void UIMenuLayer::updateItemNum(enItemsType type)
{
    if (type == enItemsType_lightCannon)
        setText(m_lightButton, kLightCount, "lightItemNum", countOf(type));
    else if (type == enItemsType_autoFire)
        setText(m_autoFireButton, kAutoFireCount, "autoFireNum", countOf(type));
    else if (type == enItemsType_lockBullet)
        setText(m_lockButton, kLockCount, "lockItemNum", countOf(type));
}

void UIMenuLayer::changeAutoFireState(bool on)
{
    m_autoFireButton->setPictures(on ? "zidong2.png" : "zhidon.png");
}

void UIMenuLayer::showAutoFireRemainTime(int seconds)
{
    // Zero and negative times remove the box. Otherwise an existing box gets the new time, and a
    // new one is made only if none is shown.
    if (seconds < 1)
        return removeChild(kAutoFireBox);
    if (auto* shown = child<UIAutoFireBox>(kAutoFireBox))
        return shown->setRemainTimes(seconds);

    UIAutoFireBox* afBox = addChild(UIAutoFireBox::create(seconds), 0, kAutoFireBox);
    CHECK_PTR(afBox);
    afBox->setPosition((width() - afBox->width()) / 2, height() - afBox->height() - 10);
}

void UIMenuLayer::clickUseLockBullet()
{
    // Disabled first, since the model may refuse before `useItem` returns, and that enables the button again.
    m_lockButton->setEnabled(false);
    // The request went nowhere, so no answer will come to enable the button again.
    if (!useItem(enItemsType_lockBullet))
        useLockBulletFailed();
}

// Greys the button and runs a ring of the item's icon on it for the given seconds. It doesn't
// disable the button, which clickUseLockBullet has done before. An old ring is removed first, so
// that a repeated start shows one ring with the new time.
void UIMenuLayer::beginLockBullet(int seconds)
{
    tools::ButtonShaderGray(m_lockButton);
    const app::S_Items_Info* lockItemCfg = dataProxy().getItemInfo(enItemsType_lockBullet);
    CHECK_PTR(lockItemCfg);
    m_lockButton->removeChild(kLockRing);
    RadialProgress* proBar = m_lockButton->addChild(RadialProgress::create(lockItemCfg->icon), kRingZ, kLockRing);
    CHECK_PTR(proBar);
    proBar->setPosition(m_lockButton->size().center());
    proBar->run(act::progress(static_cast<float>(seconds), 0, 100));
}

// Undoes the grey, the ring and the disabling together. The ring's action doesn't call this when
// it runs out, so the end of the lock has to be announced.
void UIMenuLayer::endLockBullet()
{
    tools::ReButtonShader(m_lockButton);
    m_lockButton->removeChild(kLockRing);
    m_lockButton->setEnabled(true);
}

void UIMenuLayer::useLockBulletFailed()
{
    // Enabling is enough here, since the grey and the ring come only with beginLockBullet.
    m_lockButton->setEnabled(true);
}

// A node's actions wait while it is not entered.
void UIMenuLayer::pauseLockBullet()
{
    if (Node* ring = childOf(m_lockButton, kLockRing, "proBar"))
        ring->exit();
}

void UIMenuLayer::resumeLockBullet()
{
    // The ring stayed a child of the button during the pause, so its action goes on from where it
    // stopped.
    if (Node* ring = childOf(m_lockButton, kLockRing, "proBar"))
        ring->enter();
}

void UIMenuLayer::setLightBtnIsNormal(bool normal)
{
    // Clickability and colour change together here, unlike the lock button, which is disabled on
    // the tap and greyed only when the lock begins.
    m_lightButton->setEnabled(normal);
    if (normal)
        tools::ReButtonShader(m_lightButton);
    else
        tools::ButtonShaderGray(m_lightButton);
}

} // namespace fish
