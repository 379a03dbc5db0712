// What players send each other across the table: slippers, flowers, misfire missiles and friend requests.
#include "engine/gfx/Pictures.h"
#include "engine/ui/ImageView.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/tools/Numbers.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;
using tools::PictureSource;

namespace {

// Ten times the full charge of 100 that AddLightProgress caps at, so a single item is enough to
// fill an empty ring.
constexpr int kLightCannonCharge = 1000;
constexpr float kThrowSeconds = 1;
// In layer units per second: an envelope that has 800 units to go flies for 5 seconds.
constexpr float kEnvelopeSpeed = 160;

constexpr int kEnvelopeZ = 30;
constexpr int kEffectZ = 41;
constexpr int kSlipperZ = 42;

/// The closing lock is a child of the layer, by seat number from its tag on; the sign is one of the cannon panel.
constexpr int kClosingLockTag = 210;
constexpr int kLockSignTag = 200;
constexpr int kLockSignZ = 30;
constexpr int kCountdownTag = 201;

/// Along y, from the seat toward the middle of the table.
float inward(enCannonBack_ID seat)
{
    return isTopSeat(seat) ? -1 : 1;
}

/// Where a misfire lock hangs in a cannon panel.
Vec2 lockPlace(const Node& cannonPanel, enCannonBack_ID seat)
{
    return {cannonPanel.width() / 2, cannonPanel.height() - 7 * inward(seat)};
}

// The action keeps the pointer, not a copy of the text, so `name` must outlive the action. String
// literals do.
Action sound(const char* name)
{
    return act::call([name] { tableView().PlayerMusicEffect(name); });
}

// A user without a seat yields enCannonBack_ID_max, which is not a valid index into m_seats.
// addfriendEffect therefore goes through seatAt and checks the panel it gets.
enCannonBack_ID seatOfUser(const std::string& userName)
{
    const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(userName);
    return player ? player->seat_id : enCannonBack_ID_max;
}

} // namespace

// Only posts the request and draws nothing. The flight is drawn by UseItemEffect, which also needs
// to be told the source seat.
void UILayer::useItem(enCannonBack_ID target, enItemsType type)
{
    CHECK_TRUE_AS("cannonBackID < enCannonBack_ID_max", isSeat(target));
    CHECK_TRUE_AS("itemType < enItemsType_Max", type >= 0 && type < enItemsType_Max);
    post(notify::kUseTool, {target, type});
}

// `index` is a position in the item bar, not an item type; the bar's entry supplies the type. The
// item goes to the seat held in m_itemTarget.
void UILayer::click_useItem(std::size_t index)
{
    const std::vector<S_ItemBar_Info>& itemBar = dataProxy().getFishConfig();
    CHECK_TRUE_AS("index < config.m_vecItemsBar.size()", index < itemBar.size());
    useItem(m_itemTarget, static_cast<enItemsType>(itemBar[index].itemType));
}

// Draws an item's use. The light cannon charges the source seat's own ring, while slipper, flower
// and missile fly from the source player's button to the target seat.
void UILayer::UseItemEffect(enItemsType type, enCannonBack_ID source, enCannonBack_ID target)
{
    CHECK_TRUE_AS("srcCb < enCannonBack_ID_max", isSeat(source));
    // Handled before the target is looked at, because this item works without a valid one.
    if (type == enItemsType_lightCannon) {
        AddLightProgress(kLightCannonCharge, source);
        return;
    }
    // The other items fly nowhere, and so need no target.
    if (type != enItemsType_slipper && type != enItemsType_flower && type != enItemsType_misfire)
        return;
    CHECK_PTR_AS("srcConnonUI", seatAt(source).cannonPanel);
    CHECK_PTR_AS("dstConnonUI", seatAt(target).cannonPanel);
    const Node* btnUser = m_seats[source].playerPanel->child(kUserButton);
    CHECK_PTR(btnUser);
    const Node* btnUserDest = m_seats[target].playerPanel->child(kUserButton);
    CHECK_PTR(btnUserDest);

    // Starts near the button edge that faces the table. For a button 60 high the offset is 30 - 5
    // = 25 at a bottom seat and -30 - 5 = -35 at a top seat.
    const Vec2 from = placeOf(*btnUser) + Vec2(0, inward(source) * btnUser->height() / 2 - 5);
    if (type == enItemsType_slipper)
        throwSlipper(from, placeOf(*btnUserDest), target);
    else if (type == enItemsType_flower)
        throwFlower(from, placeOf(*btnUserDest) + Vec2(0, inward(target) * btnUserDest->height() / 2 - 7));
    else
        throwMissile(from, target);
}

// Turns the sprite so that it reads upright in this layer. A null sprite is passed on to place, so
// callers have to check the result.
Sprite* UILayer::addUpright(const Ref<Sprite>& sprite, Vec2 at, int zOrder)
{
    if (sprite)
        sprite->setRotation(uprightInLayer());
    return place(*this, sprite, at, zOrder);
}

// Common start of the thrown things: small, invisible and fading in. The caller adds its own
// growth and flight, which run at the same time as the fade. The result is null if the picture
// could not be placed.
Sprite* UILayer::addThrown(const char* picture, Vec2 from, int zOrder, float fadeSeconds)
{
    Sprite* thrown = addUpright(Sprite::create(picture), from, zOrder);
    CHECK_PTR(thrown, nullptr);
    thrown->setScale(0.3f);
    thrown->setOpacity(0);
    thrown->run(act::fadeIn(fadeSeconds));
    return thrown;
}

// The slipper grows, flies, bounces on the target and slides off toward the middle of the table,
// leaving broken glass at the point of impact.
void UILayer::throwSlipper(Vec2 from, Vec2 to, enCannonBack_ID target)
{
    Sprite* slipper = addThrown("tools/items/slipper/tuoxie.png", from, kSlipperZ, 0.5f);
    if (!slipper)
        return;
    const auto breakGlass = [this, to] {
        tableView().PlayerMusicEffect("sounds/item/tuoXieBoLi.mp3");
        if (Sprite* glass = place(*this, Sprite::create("tools/items/slipper/posui.png"), to, kEffectZ))
            glass->run(act::sequence(act::delay(1), act::removeSelf()));
    };
    // The glass breaks after 0.5 + 1 + 0.2 + 0.2 = 1.9 seconds. The slide and the glass then both
    // last one second, so they vanish together.
    slipper->run(act::sequence(act::scaleTo(0.5f, 1), sound("sounds/item/tuoXie.mp3"), act::moveTo(kThrowSeconds, to),
                               act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1), act::call(breakGlass),
                               act::moveBy(1, {0, 30 * inward(target)}), act::removeSelf()));
}

// A burst marks the start, then the rose flies over and gives way to a bloom at the target.
void UILayer::throwFlower(Vec2 from, Vec2 to)
{
    place(*this, passingEffect("tools/items/flower/rose_0000", 8, 0.02f), from, kEffectZ);
    Sprite* rose = addThrown("tools/items/flower/rosewithleaf.png", from, kEffectZ, 0.16f);
    if (!rose)
        return;
    const auto linger = [this, to] {
        addUpright(passingEffect("tools/items/flower/loverose_01", 6, 0.06f, PictureSource::Files, 10), to, kEffectZ);
    };
    // The bloom is given `linger` as its follow-up. Both closures copy `to`, because they run long
    // after throwFlower has returned.
    const auto bloom = [this, to, linger] {
        addUpright(passingEffect("tools/items/flower/loverose_00", 33, 0.02f, PictureSource::Files, 1, linger), to,
                   kEffectZ);
        tableView().PlayerMusicEffect("sounds/item/Flower.mp3");
    };
    // Delay and growth add up to 0.16 seconds, the same as the fade given to addThrown, so the
    // rose is fully visible and full size when it takes off.
    rose->run(act::sequence(act::delay(0.06f), act::scaleTo(0.1f, 1), act::moveTo(kThrowSeconds, to), act::call(bloom),
                            act::removeSelf()));
}

// First link of a chain: the missile flies, the explosion plays, the lock closes and the sign
// appears. Each step starts the next through a callback, so the target is copied along by value.
void UILayer::throwMissile(Vec2 from, enCannonBack_ID target)
{
    const Panel& panel = *m_seats[target].cannonPanel;
    // The lock's place is given in the cannon panel's coordinates, but the missile is a child of
    // this layer, so the point goes through world coordinates. showMisfireSign uses the same
    // lockPlace, which puts the sign where the lock closed.
    const Vec2 to = worldToLocal(panel.localToWorld(lockPlace(panel, target)));
    Sprite* missile = addThrown("tools/items/msfirecannon/daodan.png", from, kEffectZ, 0.5f);
    if (!missile)
        return;
    const auto lock = [this, to, target] { closeMisfireLock(to, target); };
    const auto explode = [this, to, lock] {
        place(*this, passingEffect("tools/items/msfirecannon/baozha_", 8, 0.1f, PictureSource::Files, 1, lock), to,
              kEffectZ);
    };
    missile->run(
        act::sequence(act::scaleTo(0.5f, 1), act::moveTo(kThrowSeconds, to), act::call(explode), act::removeSelf()));
}

// Plays the closing lock, which in turn leads to the sign with the countdown.
void UILayer::closeMisfireLock(Vec2 at, enCannonBack_ID target)
{
    const Panel* dstConnonUI = m_seats[target].cannonPanel;
    CHECK_PTR(dstConnonUI);
    // A lock already closing or a sign already hanging is left alone, so a seat never gets two
    // countdowns from here. The sound below plays in either case.
    if (!child(kClosingLockTag + target) && !dstConnonUI->child(kLockSignTag)) {
        const auto lock = passingEffect("tools/items/msfirecannon/lock_", 16, 0.1f, PictureSource::Files, 1,
                                        [this, target] { showMisfireSign(target); });
        // The tag is what the test above looks for; seat 2, for example, uses 210 + 2 = 212.
        if (addUpright(lock, at, kEffectZ))
            lock->setTag(kClosingLockTag + target);
    }
    tableView().PlayerMusicEffect("sounds/item/YaPao.mp3");
}

// Hangs the lock sign in the jammed seat's cannon panel and counts the remaining seconds down in
// the player's own record.
void UILayer::showMisfireSign(enCannonBack_ID target)
{
    Panel* dstConnonUI = m_seats[target].cannonPanel;
    CHECK_PTR(dstConnonUI);
    Seat_Player_Info* dstPlayer = dataProxy().getSeatPlayerInfo(target);
    CHECK_PTR(dstPlayer);
    Sprite* sign =
        dstConnonUI->addChild(Sprite::create("tools/items/msfirecannon/lock_16.png"), kLockSignZ, kLockSignTag);
    CHECK_PTR(sign);
    sign->setPosition(lockPlace(*dstConnonUI, target));
    sign->setRotation(uprightInPanel(target));

    // The jam began when the missile was thrown.
    const std::int64_t passed = std::time(nullptr) - dstPlayer->muteStart;
    // Takes off the time spent on flight, explosion and lock: a jam of 30 seconds that began 4
    // seconds ago shows 26. The result stops at zero and is written back, so muteSeconds holds the
    // time left from here on.
    dstPlayer->muteSeconds = tools::clampToInt(std::max<std::int64_t>(dstPlayer->muteSeconds - passed, 0));
    Label* countdown = place(*sign, makeLabel(std::to_string(dstPlayer->muteSeconds), 32),
                             sign->size().center() - Vec2(0, 15), kEffectZ);
    countdown->setTag(kCountdownTag);

    // The timer belongs to the sign, which is why it may use the plain pointers to the sign and
    // its label. The player is looked up again on each tick, because the seat's record may have
    // changed since the last one.
    sign->timers().every("countdown", 1, [sign, countdown, target] {
        Seat_Player_Info* jammed = dataProxy().getSeatPlayerInfo(target);
        CHECK_PTR_AS("dstPlayer", jammed);
        jammed->muteSeconds = tools::addToBalance(jammed->muteSeconds, -1);
        if (jammed->muteSeconds == 0)
            sign->removeFromParent();
        else
            countdown->setText(std::to_string(jammed->muteSeconds));
    });
}

// Sends a flapping envelope from one player's button to the other's. If either user has no panel
// or button, nothing is drawn.
void UILayer::addfriendEffect(const std::string& requester, const std::string& addressee)
{
    const enCannonBack_ID source = seatOfUser(requester);
    const Panel* srcUserPanel = seatAt(source).playerPanel;
    CHECK_PTR(srcUserPanel);
    const Panel* dstUserPanel = seatAt(seatOfUser(addressee)).playerPanel;
    CHECK_PTR(dstUserPanel);
    const Node* btnUser = srcUserPanel->child(kUserButton);
    CHECK_PTR(btnUser);
    const Node* btnUserDest = dstUserPanel->child(kUserButton);
    CHECK_PTR(btnUserDest);

    auto flap = makeRef<Animation>();
    flap->frameSeconds = 0.3f;
    // Both pictures are checked before the envelope is made, since the sprite starts from the
    // first and the animation needs the two.
    for (const char* path : {"FriendsChat/addFriendAni/envelope01.png", "FriendsChat/addFriendAni/envelope02.png"}) {
        flap->frames.push_back(pictures().find(path));
        CHECK_PTR_AS("envelope", flap->frames.back());
    }

    const Vec2 from = placeOf(*btnUser);
    const Vec2 to = placeOf(*btnUserDest);
    Sprite* envelope = place(*this, Sprite::create(flap->frames.front()), from, kEnvelopeZ);
    envelope->setRotation(turnOf(source));
    envelope->setOpacity(0);
    // Flapping is endless and runs beside the flight below; it ends when the flight removes the
    // sprite.
    envelope->run(act::forever(act::animate(flap)));
    envelope->run(
        act::sequence(act::fadeIn(1.2f), act::moveTo((to - from).length() / kEnvelopeSpeed, to), act::removeSelf()));
}

} // namespace fish
