// What a hit and a catch look like: the net, the coins, the amount and a won item.
#include "engine/scene/CharMapLabel.h"
#include "engine/ui/ImageView.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/tools/ui/ViewKit.h"

#include <algorithm>
#include <cstdlib>

namespace fish {

using namespace engine;
using tools::PictureSource;
using tools::ui::place;

namespace {

// Sets coin speed: dropCoin divides the visible width by it, so a flight over half that width
// lasts 1.5 seconds.
constexpr float kCoinSecondsAcross = 3;
constexpr int kCoinsPerBigCoin = 10;
/// More than the best honest catch needs, and few enough that no amount stalls the game.
constexpr int kMostBigCoins = 150;
// Offset from one coin to the next. One entry is drawn per drop, and the repeats weight the draw:
// two chances in five for each flat diagonal, one in five for the steep one.
constexpr Vec2 kCoinSteps[] = {{50, -10}, {50, -10}, {-50, 10}, {-50, 10}, {-10, 50}};

// Both turntable limits are inclusive: 101 coins from kind 16 get the turntable, while 100 coins
// or kind 15 get the floating amount.
constexpr int kTurntableCoins = 101;
constexpr int kTurntableKind = 16;
constexpr int kPanelAmountTag = 678;
constexpr float kPanelAmountSeconds = 2.5f;

constexpr float kHitFrameSeconds = 0.03f;

// Counts up from 1001 to 10000000, then starts over at 1000. CoinMoveEnd finds a coin by this tag,
// so two coins in flight must not share one; the long range keeps a reused number far from its
// last use.
int GetQuiqueTagID()
{
    constexpr int kFirst = 1000;
    constexpr int kLast = 10000000;
    static int lastTag = kFirst;
    lastTag = lastTag < kLast ? lastTag + 1 : kFirst;
    return lastTag;
}

/// The picture draws '/' as a plus sign.
Ref<CharMapLabel> makeAmount(int coins)
{
    // '/' comes right before '0' in ASCII, so a strip that starts at '/' maps the digits too. For
    // 250 coins the text is "/250", drawn as +250.
    return CharMapLabel::create("/" + std::to_string(coins), "module/common/juneishuzi.png", {42, 50}, '/');
}

// The upper bounds are inclusive: 1000 still gets the first picture, 1001 and 10000 the second,
// 10001 the third.
const char* turntablePicture(int coins)
{
    return coins <= 1000    ? "games/ui/zhuanpandi.png"
           : coins <= 10000 ? "games/ui/zhuanpandi2.png"
                            : "games/ui/zhuanpandi3.png";
}

} // namespace

// Swaps the bullet for a net and a flash at the same spot. An unknown tag ends it before anything
// is drawn.
void UILayer::CrashFish_IonNet(int bulletTag)
{
    const Sprite* bullet = getBullet(bulletTag);
    CHECK_PTR(bullet);
    // Copied before RemoveBullet, because the bullet must not be read once it has been removed.
    const Vec2 at = bullet->position();
    RemoveBullet(bulletTag);

    const auto net = passingEffect(
        m_strips.find(ResourceConfig::szIconNetFramePrefixName, 16, kHitFrameSeconds, PictureSource::FrameCache));
    CHECK_PTR_AS("eff", place(*this, net, at, kNetZ));
    const auto flash = passingEffect(
        m_strips.find("games/fish/tools/HitFishEffect/hitFish0", 10, kHitFrameSeconds, PictureSource::Files));
    place(*m_flashes, flash, at);
}

// The coins fly to the winner's cannon first. Then the win is shown in one of two ways: the
// turntable for a large win from a high fish kind, or else a number that rises, grows and fades
// where the fish was.
void UILayer::PlayDropCoin(int coins, float x, float y, enCannonBack_ID seat, int fishKind)
{
    CHECK_PTR_AS("conBak", seatAt(seat).cannonPanel);
    if (!dropCoins(coins, {x, y}, placeOf(*m_seats[seat].cannon)))
        return;
    if (coins >= kTurntableCoins && fishKind >= kTurntableKind) {
        showTurntable(coins, seat);
        return;
    }

    const auto amount = CharMapLabel::create(std::to_string(coins), "tools/COIN_COUNT.png", {25, 34}, '0');
    CHECK_PTR(amount);
    place(*this, amount, {x, y + 20}, kAmountZ)->setRotation(turnOf(seat));
    amount->run(act::sequence(act::together(act::moveBy(0.6f, {0, 10}), act::scaleTo(0.6f, 2)), act::fadeOut(0.4f),
                              act::removeSelf()));
}

// Lays big coins, then small ones, along one line and sends them all to the same target. With 500
// coins at rate 10 there are 500 / 10 / 10 = 5 big coins and 5 + 2 = 7 small ones. False means
// that a coin could not be made.
bool UILayer::dropCoins(int coins, Vec2 from, Vec2 to)
{
    const int rate = dataProxy().getRoomRate();
    // Guards the division below. The answer is still true, so the caller goes on to show the
    // amount without any coins.
    if (rate <= 0)
        return true;
    // Integer division rounds down: 95 coins at rate 10 give no big coin, and the loop below still
    // drops two small ones.
    const int bigCoins = std::clamp(coins / rate / kCoinsPerBigCoin, 0, kMostBigCoins);
    const Vec2 step = kCoinSteps[lrand48() % std::size(kCoinSteps)];

    for (int i = 0; i < bigCoins; ++i) {
        // The first big coin starts exactly at the catch. Since `from` keeps its value between the
        // loops, the small coins continue the line where the big ones ended.
        if (i > 0)
            from += step;
        CHECK_PTR_AS("coin10", dropCoin("COIN_2_", from, to), false);
    }
    for (int i = 0; i < bigCoins + 2; ++i) {
        from += step;
        CHECK_PTR_AS("coin1", dropCoin("COIN_1_", from, to), false);
    }
    return true;
}

// Starts one coin on its way and gives back null if it could not be placed. The layer m_coins
// holds the coin until its flight ends.
Sprite* UILayer::dropCoin(const char* prefix, Vec2 from, Vec2 to)
{
    Sprite* coin = place(*m_coins, lastingEffect(m_strips.find(prefix, 11, 0.1f, PictureSource::FrameCache)), from);
    if (!coin)
        return nullptr;
    const int tag = GetQuiqueTagID();
    coin->setTag(tag);
    // Time grows with distance, so near and far coins move equally fast: 400 units on a 1200 wide
    // screen take 400 / (1200 / 3) = 1 second.
    const float seconds = (to - from).length() / (m_visibleSize.width / kCoinSecondsAcross);
    coin->run(act::sequence(act::moveTo(seconds, to), act::call([this, tag] { CoinMoveEnd(tag); })));
    return coin;
}

void UILayer::CoinMoveEnd(int coinTag)
{
    m_coins->removeChild(coinTag);
}

// Puts a spinning disc and the amount above the winner's cannon, and shows the same amount on the
// player panel as well.
void UILayer::showTurntable(int coins, enCannonBack_ID seat)
{
    const Seat& winner = m_seats[seat];
    const Vec2 at = winner.cannon->position() + Vec2(0, winner.cannon->height() + 16);
    const auto zhuangPan = Sprite::create(turntablePicture(coins));
    CHECK_PTR(zhuangPan);
    const auto getCoinNum = makeAmount(coins);
    CHECK_PTR(getCoinNum);

    // The number is placed beside the disc in the panel, not inside it, since a child of the disc
    // would spin with it. That is why it has to be removed separately below.
    place(*winner.cannonPanel, zhuangPan, at, kAmountZ);
    place(*winner.cannonPanel, getCoinNum, at, kAmountZ)->setRotation(uprightInPanel(seat));
    zhuangPan->run(spinForever(1));
    // Runs alongside the endless spin: two seconds at full size, half a second of fading and
    // shrinking, then number and disc go together. The lambda holds its own reference to the
    // number, so the label still exists when the call runs.
    zhuangPan->run(act::sequence(act::delay(2), act::together(act::fadeOut(0.5f), act::scaleTo(0.5f, 0)),
                                 act::call([getCoinNum] { getCoinNum->removeFromParent(); }), act::removeSelf()));
    tableView().PlayerMusicEffect("sounds/zhuanPan.mp3");
    showAmountOnPanel(coins, seat);
}

void UILayer::showAmountOnPanel(int coins, enCannonBack_ID seat)
{
    Panel* userPanel = seatAt(seat).playerPanel;
    CHECK_PTR(userPanel);
    // A new amount replaces one that is still showing, instead of being drawn over it.
    userPanel->removeChild(kPanelAmountTag);
    CharMapLabel* awardCoinNum = userPanel->addChild(makeAmount(coins), 50, kPanelAmountTag);
    CHECK_PTR(awardCoinNum);

    // On the side that faces the water.
    awardCoinNum->setAnchor(Vec2(0.5, isAcross(seat) ? 1 : 0));
    // Together with the anchor, this hangs the number just below the panel of a seat across the
    // table, and stands it on top of the panel for the other seats.
    awardCoinNum->setPosition(userPanel->width() / 2, isAcross(seat) ? 0 : userPanel->height());
    awardCoinNum->setScale(0.6f);
    awardCoinNum->run(act::sequence(act::delay(kPanelAmountSeconds), act::removeSelf()));
}

// Shows the seat's waiting amounts one by one, in the order they were queued. It calls itself
// again after each and stops at an empty queue, so it has to be started anew for later amounts. A
// second start while one chain is running would make two chains share the queue.
void UILayer::showNextGetCoins(enCannonBack_ID seat)
{
    if (seatAt(seat).waitingCoins.empty())
        return;
    showAmountOnPanel(m_seats[seat].waitingCoins.front(), seat);
    m_seats[seat].waitingCoins.pop_front();
    // The pause equals the life of the number on the panel, so each amount is gone when the next
    // one comes.
    run(act::sequence(act::delay(kPanelAmountSeconds), act::call([this, seat] { showNextGetCoins(seat); })));
}

// Makes the won item hop up where it was hit, rest, and then fly into the winner's cannon.
void UILayer::PlayHitItemEffect(int itemType, float x, float y, enCannonBack_ID seat)
{
    const app::S_Items_Info* info = dataProxy().getItemInfo(itemType);
    CHECK_PTR(info);
    CHECK_PTR_AS("conBak", seatAt(seat).cannonPanel);
    Sprite* item = place(*this, Sprite::create(info->icon), {x, y});
    CHECK_PTR(item);

    const Vec2 cannon = placeOf(*m_seats[seat].cannon);
    const float seconds = flightSeconds({x, y}, cannon);
    item->setScale(0.2f);
    item->setRotation(turnOf(seat));
    // One second of hopping while it grows from 0.2 to full size, 1.2 seconds of rest, then the
    // flight, during which it shrinks back to 0.2.
    item->run(act::sequence(act::together(act::jumpBy(1, {0, 30}, 50, 1), act::scaleTo(1, 1)), act::delay(1.2f),
                            act::together(act::moveTo(seconds, cannon), act::scaleTo(seconds, 0.2f)),
                            act::removeSelf()));

    // As a child of the item, the glow moves, scales and disappears with it; the negative order
    // draws it behind the icon.
    Sprite* glow = place(*item, lastingEffect(ResourceConfig::s_szProItemEffect, 16, 0.1f), item->size().center(), -1);
    // The range test keeps a type outside the table from indexing it. Such a type, or one with an
    // empty table entry, shows the glow without a caption.
    const char* caption =
        itemType >= 0 && itemType < enItemsType_Max ? ResourceConfig::s_szItemEffectFont[itemType] : nullptr;
    if (!glow || !caption)
        return;
    if (Sprite* text = place(*glow, Sprite::create(caption), {glow->width() / 2, 0}))
        text->setAnchor({0.5, 1});
}

} // namespace fish
