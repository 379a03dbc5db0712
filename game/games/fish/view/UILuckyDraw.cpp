/*
 * Runs a draw over four cards, or previews its prizes, depending on which init was used. In a
 * draw, a timer moves the highlight until a tap sets m_chosen, which fixes the light on that card
 * and posts kTakeTaskAward; showTaskAward later uses m_chosen to decide which card shows the win.
 * The preview fills its cards at once and starts neither timer nor sound. The draw's sound is tied
 * to a voice-only mode in the global data, so startDrawSound and endDrawSound must stay paired,
 * with the destructor as the last chance to end both.
 */
#include "game/games/fish/view/UILuckyDraw.h"

#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Sprite.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr char kFirstLights[] = "module/LuckDraw/LuckDrawEffect1.png";
constexpr char kSecondLights[] = "module/LuckDraw/LuckDrawEffect2.png";
constexpr char kPlainFace[] = "module/LuckDraw/cjback.png";
constexpr char kWonFace[] = "module/LuckDraw/cjback2.png";
constexpr float kStepSeconds = 0.3f;
constexpr int kAmountZ = 10;

/// Turns the card face up, with the item's icon. Returns the node that holds all of its face.
Node* showItem(Button& card, const char* picture, int itemType)
{
    card.setPictures(picture);
    // An earlier face goes first, so a card holds at most one. If the item is unknown, the card is
    // left with the new picture and no face.
    card.removeChild(UILuckyDraw::kFace);
    const app::S_Items_Info* itemConfig = dataProxy().getItemInfo(itemType);
    CHECK_PTR(itemConfig, nullptr);
    Node* face = card.addChild(Node::create(), 1, UILuckyDraw::kFace);
    face->setSize(card.size());
    CHECK_PTR_AS("itemBg", place(*face, Sprite::create(itemConfig->icon), card.size().center() + Vec2(0, 10)), nullptr);
    return face;
}

bool addFigures(Node& face, const char* name, const std::string& text, float scale, float anchorX, Vec2 position)
{
    CharMapLabel* figures =
        place(face, CharMapLabel::create(text, "module/common/juneishuzi.png", {42, 50}, '/'), position, kAmountZ);
    CHECK_PTR_AS(name, figures, false);
    figures->setScale(scale);
    figures->setAnchor({anchorX, 0});
    return true;
}

/// "1 - most"
bool addRange(Node& face, int most)
{
    Label* dash = place(face, makeLabel("-", 25, {245, 235, 12}), {face.width() / 2 - 10, 25}, kAmountZ);
    dash->setAnchor({0.5, 0});
    dash->setDimensions({dash->width() + 2, 22}); // as high as the figures
    dash->setAlignment(Align::Center, VAlign::Center);
    // Half the widened dash plus a gap of 2: a dash 12 wide gives 8, so the "1" ends 8 left of the
    // dash's centre and the maximum starts 8 right of it.
    const Vec2 aside(dash->width() / 2 + 2, 0);
    return addFigures(face, "minNum", "1", 0.4f, 1, dash->position() - aside) &&
           addFigures(face, "maxNum", std::to_string(most), 0.4f, 0, dash->position() + aside);
}

} // namespace

UILuckyDraw::~UILuckyDraw()
{
    endDrawSound();
}

bool UILuckyDraw::addLayout()
{
    m_layout = addCenteredLayout(*this, "module/UILuckyDraw.json");
    if (!m_layout)
        return false;
    m_layout->setTag(kLayout);
    return bindButton(m_layout, kClose, "closeBtn", [this] { removeFromParent(); }) != nullptr;
}

Button* UILuckyDraw::card(std::size_t index) const
{
    return m_layout->child<Button>(kCardTags[index]);
}

bool UILuckyDraw::init()
{
    Node* title = addLayout() ? childOf(m_layout, kTitle, "titleBg") : nullptr;
    if (!title)
        return false;
    m_titleLights = title->addChild(Sprite::create(kFirstLights), 0, kTitleLights);
    CHECK_PTR_AS("titleEffect", m_titleLights, false);
    m_titleLights->setPosition(title->size().center());

    for (std::size_t index = 0; index < kCardTags.size(); ++index) {
        if (Button* button = card(index))
            button->onClick([this, index] { takeAward(index); });
    }
    timers().every("onTimer", kStepSeconds, [this] { onTimer(); });
    startDrawSound();
    return true;
}

bool UILuckyDraw::init(const S_ShowTaskAwardData& award)
{
    if (!addLayout())
        return false;
    // Cards beyond the ranges keep the look of the layout: two ranges fill just the first two
    // cards.
    for (std::size_t index = 0; index < std::min(kCardTags.size(), award.ranges.size()); ++index) {
        Button* button = card(index);
        if (!button)
            continue;
        button->setEnabled(false);
        Node* face = showItem(*button, kPlainFace, award.ranges[index].type);
        if (!face || !addRange(*face, award.ranges[index].range))
            return false;
    }
    return true;
}

void UILuckyDraw::onTimer()
{
    m_titleLights->setPicture(m_secondLightsNext ? kSecondLights : kFirstLights);
    m_secondLightsNext = !m_secondLightsNext;
    // The index wraps from 3 to 0, so a lap takes four steps, or 1.2 seconds. Once a card is
    // chosen, the title lights go on changing but the highlight rests.
    if (!m_chosen)
        moveHighlight((m_highlighted + 1) % kCardTags.size());
}

// Takes the light off the old card before m_highlighted changes, since that index is the record of
// where the light is. False means that a card or the sprite is missing, and takeAward then posts
// nothing.
bool UILuckyDraw::moveHighlight(std::size_t index)
{
    Button* curBtn = card(m_highlighted);
    CHECK_PTR(curBtn, false);
    curBtn->removeChild(kHighlight);
    m_highlighted = index;
    Button* newBtn = card(index);
    CHECK_PTR(newBtn, false);
    Sprite* btnEffect = newBtn->addChild(Sprite::create("module/LuckDraw/fanpaibacksg.png"), 0, kHighlight);
    CHECK_PTR(btnEffect, false);
    btnEffect->setPosition(newBtn->size().center());
    return true;
}

void UILuckyDraw::takeAward(std::size_t index)
{
    endDrawSound();
    if (!app::globalData().m_soundOff)
        audio().playEffect("sounds/qiaoLuo.mp3");
    m_chosen = index;
    if (moveHighlight(index))
        post(notify::kTakeTaskAward);
}

void UILuckyDraw::showTaskAward(S_GetTaskAwardData result)
{
    std::vector<S_TaskAwardItem>& rewards = result.m_vecsItem;
    const auto won = static_cast<std::size_t>(result.m_getIndex);
    // Puts the won reward under the taken card: with card 2 taken and m_getIndex 0, entries 0 and
    // 2 change places. A negative m_getIndex becomes a huge unsigned value, fails the range check
    // and leaves the order alone.
    if (m_chosen && *m_chosen < rewards.size() && won < rewards.size())
        std::swap(rewards[*m_chosen], rewards[won]);

    for (std::size_t index = 0; index < kCardTags.size(); ++index) {
        Button* button = card(index);
        if (!button)
            continue;
        button->setEnabled(false);
        if (index >= rewards.size())
            return;
        // An empty m_chosen equals no index, so without a choice the cards all get the plain face.
        Node* face = showItem(*button, index == m_chosen ? kWonFace : kPlainFace, rewards[index].type);
        // The picture of the figures has a plus sign for '/'.
        const std::string amount = "/" + std::to_string(rewards[index].num);
        if (!face || !addFigures(*face, "getNum", amount, 0.6f, 0.5f, {face->width() / 2, 20}))
            return;
    }
}

void UILuckyDraw::startDrawSound()
{
    if (!app::globalData().isAudible())
        return;
    app::globalData().setOnlyUseVoice(true);
    m_silencedTable = true;
    m_drawSound = audio().playEffect("sounds/YaoJiang.mp3", true);
}

void UILuckyDraw::endDrawSound()
{
    // Both takeAward and the destructor come here. The exchange lets just the first call after a
    // start stop the sound and leave voice-only mode, and does nothing if the sound was never
    // started.
    if (!std::exchange(m_silencedTable, false))
        return;
    audio().stopEffect(m_drawSound);
    app::globalData().setOnlyUseVoice(false);
}

} // namespace fish
