#include "game/hall/view/UISignIn.h"

#include "engine/audio/Audio.h"
#include "engine/scene/CharMapLabel.h"
#include "game/app/App.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/Numbers.h"
#include "game/tools/ui/ViewKit.h"

#include <cstdlib>

namespace {

using namespace tools::ui;
using hall::RewardItem;
namespace act = engine::act;

enum Tag { kAmount = 100, kTakeButton = 101, kCaption = 435, kCloseButton = 500 };

constexpr char kCoinSound[] = "sounds/Effect/Audio_Get_Glod.ogg";
constexpr int kLayoutZ = 10;
constexpr int kShowerZ = 16;
constexpr int kShowerCoins = 60;

} // namespace

engine::Ref<UISignIn> UISignIn::createWithInfo(const std::vector<RewardItem>& rewards, int today)
{
    const auto dialog = engine::makeRef<UISignIn>();
    return dialog->initWithInfo(rewards, today) ? dialog : engine::Ref<UISignIn>();
}

bool UISignIn::initWithInfo(const std::vector<RewardItem>& rewards, int today)
{
    m_today = today;
    engine::audio().preloadEffect(kCoinSound);
    m_layout = addCenteredLayout(*this, "module/Signin.json", kLayoutZ);
    if (!bindButton(m_layout, kCloseButton, "closeButton", [this] { closeItemCallBack(); }))
        return false;
    m_layout->setTag(kLayoutTag);
    for (int day = 1; day <= std::ssize(rewards); ++day)
        showDay(day, rewards[day - 1]);
    tools::ShowActionUI(m_layout, 0.8f);
    return true;
}

void UISignIn::showDay(int day, const RewardItem& reward)
{
    const Node* panel = m_layout->child(kPanelBaseTag + day);
    auto* button = panel ? panel->child<engine::Button>(kTakeButton) : nullptr;
    auto* caption = button ? panel->child<engine::Label>(kCaption) : nullptr;
    if (!caption)
        return;
    onClick(button, [this] { commanButtonCallBack(); });
    if (day == m_today)
        caption->setText(hall::dataProxy().getStringInfo().SigninToday);
    if (auto* amount = panel->child<engine::CharMapLabel>(kAmount))
        amount->setText(std::to_string(reward.num));

    const bool available = reward.status == RewardItem::kAvailable;
    button->setBright(available);
    if (reward.status == RewardItem::kTaken) {
        button->setEnabled(false);
    } else if (Node* mark = panel->child(kMarkTag)) {
        mark->setVisible(false);
        button->setTouchEnabled(available);
    }
}

void UISignIn::commanButtonCallBack() const
{
    engine::post(hall::notify::kSignin, m_today);
}

void UISignIn::signInDealHandle(int /*result*/)
{
    signInEffect();
    const Node* panel = childOf(m_layout, tools::saturatingAdd(m_today, kPanelBaseTag), "_panel");
    Node* mark = childOf(panel, kMarkTag, "yesImage");
    if (!mark)
        return;
    mark->setVisible(true);
    if (auto* button = childOf<engine::Button>(panel, kTakeButton, "pButton")) {
        button->setTouchEnabled(false);
        button->setBright(false);
    }
}

void UISignIn::signInEffect()
{
    constexpr long kMargin = 50;
    constexpr long kDesignWidth = 1280;
    constexpr long kStartBand = 120;
    constexpr double kRandomRange = 1L << 31;

    engine::audio().playEffect(kCoinSound);
    for (int i = 0; i < kShowerCoins; ++i) {
        const long random = lrand48();
        const long x = kMargin + random % kDesignWidth % (static_cast<long>(width()) - 2 * kMargin);
        Node* card = place(*this, engine::Sprite::create("FriendsChat/coinCard.png"),
                           engine::Vec2(x, height() - random % kStartBand), kShowerZ);
        CHECK_PTR(card);
        const auto seconds = static_cast<float>(0.3 + lrand48() / kRandomRange);
        card->run(act::sequence(act::moveTo(seconds, engine::Vec2(x, card->height() / 2)), act::removeSelf()));
    }
}
