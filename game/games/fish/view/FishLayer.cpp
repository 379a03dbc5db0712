// Drawing fish and props, finding them, and taking them away.
#include "game/games/fish/view/FishLayer.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "game/app/ConfigRecords.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/games/fish/view/TableNodes.h"
#include "game/games/fish/view/TableParts.h"
#include "game/tools/ui/ViewKit.h"

#include <cstdlib>

namespace fish {

using namespace engine;
using tools::ui::place;
namespace res = ResourceConfig;

namespace {

// Sets one speed for fish and props: on a view 1280 wide, 1280 / 18 gives about 71 units a second.
constexpr float kSecondsAcross = 18;
constexpr float kFrameSeconds = 0.2f;
constexpr int kFishGroup = -1;
constexpr int kFirstBossKind = 22;
constexpr int kLockMarkTag = 1666;

// Each kind has a z of its own, so that the fish of one sheet are drawn in one go.
constexpr int kBehindZ = -1;
constexpr int kCloudZ = 0;
constexpr int kBurstZ = 0;
constexpr int kFirstFishZ = 1;
constexpr int kLockMarkZ = 3;
// Fish that never had a cloud lie at 1 + kind, so props pass over kinds up to 18 and under kinds
// from 20 up.
constexpr int kPropZ = 20;
constexpr int kFirstDyingZ = 24;
constexpr int kBannerZ = 50;

struct Decoration {
    int kind;
    const char* picture;
    float scale;
    bool spins;
    bool atHead;
};

// Two rows with the same kind would both be shown, as decorate() does not stop at the first match.
constexpr Decoration kDecorations[] = {
    {15, "games/fish/tools/fishEffect2.png", 2.5f, true, false},
    {16, "games/fish/tools/fishEffect4.png", 1, true, false},
    {21, "games/fish/tools/lanjingtexiaotu.png", 1, false, false},
    {22, "games/fish/tools/fishEffect1.png", 1, true, true},
    {23, "games/fish/tools/fishEffect3.png", 1, true, true},
};

void decorate(Node& fish, int kind)
{
    for (const Decoration& decoration : kDecorations) {
        Sprite* sprite =
            decoration.kind == kind ? fish.addChild(Sprite::create(decoration.picture), kBehindZ) : nullptr;
        if (!sprite)
            continue;
        // At the head, the picture sticks out 20 beyond the fish's right edge: for a fish 200 wide
        // and a picture 60 wide, the middle lies at 200 - 30 + 20 = 190 and the edge at 220.
        const float x = decoration.atHead ? fish.width() - sprite->width() / 2 + 20 : fish.width() / 2;
        sprite->setPosition(x, fish.height() / 2);
        sprite->setScale(decoration.scale);
        if (decoration.spins)
            sprite->run(spinForever(4));
    }
}

// The map keeps the reference. The bare pointer is good only while the entry stands, so it must
// not be used after discard().
Node* findIn(const FishLayer::Nodes& nodes, int id)
{
    const auto found = nodes.find(id);
    return found == nodes.end() ? nullptr : found->second.get();
}

/// Whether a new node may have this id and swim this path; logs why not.
template <class Trace>
bool isDrawable(const FishLayer::Nodes& nodes, int id, const Trace& trace, const char* function)
{
    // With an id that is taken, emplace() would keep the old node, and the new one would swim on
    // the layer without an entry to find or remove it by.
    if (nodes.contains(id)) {
        LOG_ERROR("<error> %s : %d Line m_mapFishs.insert(%d) Fail!!!", function, __LINE__, id);
        return false;
    }
    // The shortest curve is a start, a control point and an end.
    if (trace.IsBezier && trace.InitCount < 3) {
        LOG_ERROR("<error> %s : %d Line Bezier Point Num(%d) Error", function, __LINE__, trace.InitCount);
        return false;
    }
    // startPath() reads the point after the current one, so even a straight path needs two.
    CHECK_TRUE(trace.InitCount >= 2 && trace.InitCount <= kMaxTracePoints, false);
    return true;
}

// Taking the entry out of the map first keeps a reference to the node until this function ends, so
// it is still alive while its body and then its place in the scene are removed.
void discard(FishLayer::Nodes& nodes, int id, const char* function)
{
    const auto entry = nodes.extract(id);
    if (!entry) {
        LOG_ERROR("<error> %s : %d Line Can't find fish(TagID:%d)!!!", function, __LINE__, id);
        return;
    }
    tableView().GetCrashManage()->RemoveBoxBody(entry.mapped());
    entry.mapped()->removeFromParent();
}

void removeSprite(Sprite* sprite)
{
    sprite->removeFromParent();
}

} // namespace

bool FishLayer::init()
{
    m_visibleSize = visibleSize();
    m_fSpeed = m_visibleSize.width / kSecondsAcross;
    return true;
}

FishLayer::~FishLayer()
{
    RemoveAllFishAndProp();
    LOG_INFO("~~~~~~~~~~~~~~~ delete FishLayer");
}

// Frame 1 is only the sprite's first picture; the animation itself holds frames 2 and on. With a
// frameCount of 4 the sprite starts on "01" and then plays "02", "03" and "04". `done` is called
// after the last loop, and not at all for a sprite that plays for ever.
Ref<Sprite> FishLayer::CreateAnimation(const char* prefix, int frameCount, float frameSeconds, int loops,
                                       std::function<void(Sprite*)> done)
{
    const auto frameName = [prefix](int number) {
        return prefix + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png";
    };
    const SpriteFrame* firstFrame = pictures().frame(frameName(1));
    CHECK_PTR_AS("fish", firstFrame, nullptr);

    // This makes an empty entry for a new key. It is filled only when all frames were found, so
    // after a missing frame the next call tries again.
    Ref<Animation>& animation = m_animations[{prefix, frameCount, frameSeconds}];
    if (!animation) {
        auto made = makeRef<Animation>();
        made->frameSeconds = frameSeconds;
        for (int number = 2; number <= frameCount; ++number) {
            const SpriteFrame* spriteframe = pictures().frame(frameName(number));
            CHECK_PTR(spriteframe, nullptr);
            made->frames.push_back(*spriteframe);
        }
        animation = made;
    }

    auto sprite = Sprite::create(*firstFrame);
    if (loops == tools::kLoopForever) {
        sprite->run(act::forever(act::animate(animation)));
        return sprite;
    }
    // The pointer is bare because the action runs on this very sprite; a Ref in it would let the
    // sprite hold itself.
    sprite->run(act::sequence(act::repeat(act::animate(animation), loops), act::call([done, self = sprite.get()] {
                                  if (done)
                                      done(self);
                              })));
    return sprite;
}

// Changes the caller's record: the path's ends may be moved and the angle is set. Whoever keeps a
// copy must take it afterwards.
bool FishLayer::DrawNewFish(tagServerFishTrace& trace)
{
    const int kind = trace.FishKind;
    CHECK_TRUE(trace.FishKind >= 0 && trace.FishKind < enFishKind_No, false);
    if (!isDrawable(m_mapFishs, trace.FishID, trace, __func__))
        return false;

    // True only until the cloud is lifted. The same record is then drawn a second time, with the
    // fish's own animation and body.
    const bool isCloud = trace.InIsCloud && !trace.IsCloudRemoved;
    const Ref<Sprite> fish = isCloud ? Sprite::create(res::szCloudPictureName)
                                     : CreateAnimation(res::szFishFilePrefixName[kind], res::szFishFrameNum[kind],
                                                       kFrameSeconds, tools::kLoopForever);
    CHECK_PTR_AS("fishArmature", fish, false);
    // Any number outside the range means no ornament. Nothing is on the layer or in the map yet,
    // so a missing picture can still end the call without cleaning up.
    if (trace.InOrnamentID >= 0 && trace.InOrnamentID < enOrnamentKind_No) {
        const auto ornament = Sprite::create(res::szOrnamentPictureName[trace.InOrnamentID]);
        CHECK_PTR(ornament, false);
        place(*fish, ornament, fish->size().center(), kBehindZ);
    }
    if (!isCloud)
        decorate(*fish, kind);
    if (kind >= kFirstBossKind)
        showBossFishTip();

    // Must come before startPath(), which reads the points. An end on the view's edge moves out by
    // half the fish, so that it comes and goes unseen: with a fish 200 wide, x = 0 becomes -100.
    AmendPath(trace, fish->size());
    // HitFish_Handle() takes the kind from here to choose its effects, and getTouchedFishTag() to
    // rank the fish.
    fish->setUserData(crashUserData(CrashNodeKind::Fish, kind));
    m_mapFishs.emplace(trace.FishID, fish);
    addChild(fish, trace.InIsCloud ? kCloudZ : kFirstFishZ + kind, trace.FishID);
    startPath(*fish, trace);

    if (isCloud)
        tableView().GetCrashManage()->addBoxBodyCloud(fish, kFishGroup);
    else
        tableView().GetCrashManage()->addBoxBodyForFish(kind, fish, kFishGroup);
    return true;
}

void FishLayer::showBossFishTip()
{
    const float upright = tableView().m_bRotateView ? 180 : 0;
    const Vec2 center = m_visibleSize.center();
    if (Sprite* banner = place(*this, Sprite::create("games/fish/tools/bosslaixi.png"), center, kBannerZ)) {
        banner->setRotation(upright);
        banner->run(act::sequence(act::delay(3), act::removeSelf()));
    }

    Sprite* floorLight = place(*this, Sprite::create("games/fish/tools/dibantexiao.png"), center, kBannerZ);
    // The sound loops only if there is a light, because it is the light's end that stops it.
    // Without one it plays once.
    const int sound = tableView().PlayerMusicEffect("sounds/bossShow.mp3", floorLight != nullptr);
    if (!floorLight)
        return;
    floorLight->setRotation(upright);
    floorLight->setScale(m_visibleSize.width / floorLight->width(), m_visibleSize.height / floorLight->height());
    // Three fades of 1.5 seconds make 4.5 seconds, so the light outlasts the banner, which goes
    // after 3.
    floorLight->run(act::sequence(act::fadeOut(1.5f), act::fadeIn(1.5f), act::fadeOut(1.5f), act::removeSelf()));
    // The sound loops for as long as the light lives, which is not to its end when the layer goes first.
    floorLight->keep(Subscription([sound] { audio().stopEffect(sound); }));
}

// Unlike a fish's path, a prop's is walked as it was given, without moving its ends by the size of
// the picture.
bool FishLayer::DrawNewProp(tagServerPropTrace& trace)
{
    const app::S_Items_Info* item = dataProxy().getItemInfo(trace.PropKind);
    CHECK_PTR(item, false);
    const auto prop = Sprite::create(item->icon);
    CHECK_PTR(prop, false);
    Sprite* shine = place(*prop, Sprite::create("shine.png"), prop->size().center(), kBehindZ);
    CHECK_PTR_AS("propbg", shine, false);
    shine->run(spinForever(2));
    if (!isDrawable(m_propNodes, trace.PropID, trace, __func__))
        return false;

    prop->setUserData(crashUserData(CrashNodeKind::Prop));
    m_propNodes.emplace(trace.PropID, prop);
    addChild(prop, kPropZ, trace.PropID);
    startPath(*prop, trace);
    // The body is given the node's place and rotation, so this has to follow addChild() and
    // startPath().
    tableView().GetCrashManage()->addBoxBodyForNode(prop, prop->worldPosition(), prop->rotation());
    return true;
}

// The live fish is not animated to its death: another sprite takes over at its position and
// removes itself after its last loop. That sprite is in no map, so it can be neither found nor
// touched.
void FishLayer::HitFish_Handle(int fishId, int /*coins*/)
{
    if (const Node* fish = findFish(fishId)) {
        const auto kind = static_cast<int>(fish->userData());
        // Null for a kind that dies without a burst.
        if (const char* prefix = res::szFishDieExtraEffect[kind]) {
            const auto burst = passingEffect(prefix, res::nFishDieExtraFrameNum[kind], 0.08f);
            if (place(*this, burst, fish->position(), kBurstZ))
                burst->setScale(res::nFishDieExtraEffectScaleNum[kind]);
        }
        const auto dying = CreateAnimation(res::szFishScareFilePrefixName[kind], res::szFishScareFrameNum[kind],
                                           kFrameSeconds, res::nFishDieEffectPlayNum[kind], removeSprite);
        place(*this, dying, fish->position(), kFirstDyingZ + kind);
    }
    // Comes last, since the effects need the node's position and kind. It also runs when no node
    // was found, so that the record goes all the same.
    RemoveFish(fishId, true);
}

void FishLayer::HitItem_Handle(int propId)
{
    Remove_Prop(propId, true);
}

// With `removeTrace` false the record outlives the node, which lifting a cloud relies on to draw
// the fish again under the same id.
void FishLayer::RemoveFish(int fishId, bool removeTrace)
{
    if (removeTrace)
        tableView().GetFishManage()->RemoveFishTrace(fishId);
    discard(m_mapFishs, fishId, __func__);
    if (m_bInYueBing && m_mapFishs.empty()) {
        // Lowered before the call, so that each parade is reported over once.
        m_bInYueBing = false;
        tableView().YueBinOver();
    }
}

void FishLayer::Remove_Prop(int propId, bool removeTrace)
{
    // An unknown prop ends the call here, with its record untouched; RemoveFish() drops the record
    // first.
    CHECK_PTR_AS("prop", findProp(propId));
    if (removeTrace)
        tableView().GetFishManage()->RemovePropTrace(propId);
    discard(m_propNodes, propId, __func__);
}

void FishLayer::RemoveAllFishAndProp()
{
    // The destructor comes here too, so the view manager is tested first. The loops erase only the
    // manager's records, not the entries they walk over.
    if (Fish_ViewManage* view = g_fish.getViewMgr()) {
        for (const auto& entry : m_mapFishs)
            view->GetFishManage()->RemoveFishTrace(entry.first);
        for (const auto& entry : m_propNodes)
            view->GetFishManage()->RemovePropTrace(entry.first);
    }
    // The bodies go with their nodes.
    m_mapFishs.clear();
    m_propNodes.clear();
    // Also takes what is in neither map, such as dying fish, bursts and the boss banner.
    removeAllChildren();
}

Node* FishLayer::findFish(int fishId) const
{
    return findIn(m_mapFishs, fishId);
}

Node* FishLayer::findProp(int propId) const
{
    return findIn(m_propNodes, propId);
}

Vec2 FishLayer::GetFishWorldPos(int fishId) const
{
    if (const Node* fish = findFish(fishId))
        return fish->worldPosition();
    LOG_ERROR("<error> %s : %d Line fish is nullptr!!!!", __func__, __LINE__);
    return {};
}

Vec2 FishLayer::GetFishPos(int fishId) const
{
    if (const Node* fish = findFish(fishId))
        return fish->position();
    LOG_ERROR("<error> %s : %d Line fish is nullptr!!!!", __func__, __LINE__);
    return {};
}

Vec2 FishLayer::RandomGetFishPos() const
{
    constexpr Rect kDesignArea(0.00001, 0.00001, 1280, 720);
    // Without a fish, the remainder below would be a division by zero.
    if (m_mapFishs.empty())
        return {};
    // One draw only: a fish outside the area is not replaced by another. The area starts just
    // above 0, so (0, 0) can stand for no target.
    const Vec2 position = std::next(m_mapFishs.begin(), lrand48() % m_mapFishs.size())->second->worldPosition();
    return kDesignArea.contains(position) ? position : Vec2();
}

int FishLayer::getTouchedFishTag(Vec2 worldPoint) const
{
    const Vec2 point = worldToLocal(worldPoint);
    const Node* best = nullptr;
    for (const auto& [id, fish] : m_mapFishs) {
        // Kinds are compared first, so the costlier touch test is spared for fish that could not
        // win. With kinds 5 and 12 under the point, 12 wins; among equals the first one met stays.
        if ((!best || fish->userData() > best->userData()) && isTouchedFish(fish, point))
            best = fish;
    }
    return best ? best->tag() : kNoFish;
}

bool FishLayer::isTouchedFish(const Node* fish, Vec2 layerPoint)
{
    // The point is brought into the fish's own space, so a turned or scaled fish is tested against
    // its plain picture rectangle, empty corners included.
    return Rect({}, fish->size()).contains(fish->toParent().inverse().apply(layerPoint));
}

void FishLayer::fishAddLockEffect(int fishId, const std::string& picture)
{
    Node* fish = findFish(fishId);
    CHECK_PTR(fish);
    // A second lock keeps the first mark, even with another picture, until clearLockEffect() takes
    // it off.
    if (fish->child(kLockMarkTag))
        return;
    Sprite* effectBg = place(*fish, Sprite::create(picture), fish->size().center(), kLockMarkZ);
    CHECK_PTR(effectBg);
    effectBg->setTag(kLockMarkTag);
}

void FishLayer::clearLockEffect(int fishId)
{
    Node* fish = findFish(fishId);
    CHECK_PTR(fish);
    fish->removeChild(kLockMarkTag);
}

void FishLayer::showDyingFishEffect(int fishId)
{
    Node* fish = findFish(fishId);
    CHECK_PTR(fish);
    // One cycle takes 1.5 seconds, and nothing here ends it: the fish blinks until its node goes.
    fish->run(act::forever(act::sequence(act::tintTo(0.5f, {255, 0, 0}), act::tintTo(1, kWhite))));
}

} // namespace fish
