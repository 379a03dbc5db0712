/*
 * Turns numbered pictures into animated sprites and holds the small effects of dialogs and
 * disabled controls. A lookup gives a FrameStrip, and CreateAnimation makes a sprite from its
 * first picture and runs the rest as an action. FrameStrips keeps finished strips, so playing an
 * effect again needs no new lookup.
 */
#include "game/tools/NodeFunc.h"

#include "engine/app/Director.h"
#include "engine/gfx/Pictures.h"
#include "engine/ui/Button.h"
#include "game/tools/Check.h"

namespace tools {

using namespace engine;

namespace {

constexpr std::uint8_t kVeilOpacity = 180;

// The two sources report a missing picture differently, one by a null pointer and the other by a
// frame that tests false. Both become an empty optional here.
std::optional<SpriteFrame> findFrame(const std::string& prefix, int number, PictureSource source)
{
    // Numbers are not padded: prefix "coin_" and number 3 give "coin_3.png".
    const std::string name = prefix + std::to_string(number) + ".png";
    if (source == PictureSource::FrameCache) {
        const SpriteFrame* frame = pictures().frame(name);
        return frame ? std::optional(*frame) : std::nullopt;
    }
    const SpriteFrame frame = pictures().find(name);
    return frame ? std::optional(frame) : std::nullopt;
}

void setGrey(auto* node, bool grey)
{
    if (node)
        node->setGrey(grey);
}

} // namespace

std::optional<FrameStrip> LoadFrameStrip(const std::string& prefix, int count, float frameSeconds, PictureSource source)
{
    const std::optional<SpriteFrame> first = findFrame(prefix, 1, source);
    CHECK_PTR_AS("node", first, std::nullopt); // no sprite can be made

    FrameStrip strip{*first, makeRef<Animation>()};
    strip.rest->frameSeconds = frameSeconds;
    // A count of 4 adds pictures 2, 3 and 4, while a count of 1 leaves `rest` without frames. One
    // missing picture gives up the whole strip.
    for (int number = 2; number <= count; ++number) {
        const std::optional<SpriteFrame> spriteframe = findFrame(prefix, number, source);
        CHECK_PTR(spriteframe, std::nullopt);
        strip.rest->frames.push_back(*spriteframe);
    }
    return strip;
}

const FrameStrip* FrameStrips::find(const std::string& prefix, int count, float frameSeconds, PictureSource source)
{
    // The prefix alone is the key, so a later call with another count, pace or source still gets
    // the first strip. The pointer stays good while strips are added, because an unordered_map
    // does not move its elements.
    if (const auto found = m_strips.find(prefix); found != m_strips.end())
        return &found->second;
    std::optional<FrameStrip> strip = LoadFrameStrip(prefix, count, frameSeconds, source);
    return strip ? &m_strips.emplace(prefix, std::move(*strip)).first->second : nullptr;
}

Ref<Sprite> CreateAnimation(const FrameStrip& strip, int loops, std::function<void(Sprite*)> onEnd)
{
    const Ref<Sprite> node = Sprite::create(strip.first);
    CHECK_PTR(node, nullptr);
    // An endless animation has no end, so `onEnd` is dropped here.
    if (loops == kLoopForever) {
        node->run(act::forever(act::animate(strip.rest)));
        return node;
    }
    Action action = act::repeat(act::animate(strip.rest), loops);
    // The call follows the last repeat. It is bound to the plain pointer, so the action holds no
    // reference to the sprite that runs it.
    if (onEnd)
        action = act::sequence(std::move(action), act::call(std::bind_front(std::move(onEnd), node.get())));
    node->run(std::move(action));
    return node;
}

Ref<Sprite> CreateAnimation(const std::string& prefix, int count, float frameSeconds, int loops,
                            std::function<void(Sprite*)> onEnd, PictureSource source)
{
    const std::optional<FrameStrip> strip = LoadFrameStrip(prefix, count, frameSeconds, source);
    return strip ? CreateAnimation(*strip, loops, std::move(onEnd)) : nullptr;
}

Ref<Sprite> CreateGreyBgSprite()
{
    Ref<Sprite> veil = Sprite::createSolid(visibleSize());
    veil->setColor(kBlack);
    veil->setCascadeOpacity(true);
    veil->setOpacity(kVeilOpacity);
    veil->setPosition(visibleSize().center());
    return veil;
}

TouchListener* CreateSwallowTouchEvent(Node* node, std::function<bool(const Touch&)> began)
{
    return node ? &node->addTouchListener({.began = std::move(began), .swallows = true}) : nullptr;
}

void ShowActionUI(Node* node, float startScale)
{
    if (!node)
        return;
    node->setScale(startScale);
    // The easing spans the whole 0.4 seconds, not each step. The scale goes from `startScale`
    // towards 1.1 and settles at 1.0.
    node->run(act::elasticOut(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.3f, 1.0f))));
}

void SpriteShaderGray(Sprite* sprite)
{
    setGrey(sprite, true);
}

void ReSpriteShader(Sprite* sprite)
{
    setGrey(sprite, false);
}

void ButtonShaderGray(Button* button)
{
    setGrey(button, true);
}

void ReButtonShader(Button* button)
{
    setGrey(button, false);
}

} // namespace tools
