// Small helpers that act on nodes: frame animations, the dimming and pop-in of dialogs, and the grey of what is
// disabled. Each ignores a null node.
#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {
class Button;
}

namespace tools {

enum class PictureSource { Files, FrameCache };

inline constexpr int kLoopForever = -1;

/// The pictures "<prefix>1.png" to "<prefix><count>.png", looked up once for an effect that is played often.
struct FrameStrip {
    engine::SpriteFrame first;
    /// The pictures 2 to `count`.
    engine::Ref<engine::Animation> rest;
};

/// Empty, and logged, when a picture is missing.
std::optional<FrameStrip> LoadFrameStrip(const std::string& prefix, int count, float frameSeconds,
                                         PictureSource source);

/// Strips looked up once each, by prefix, for effects that are played often: each prefix has one count and pace.
class FrameStrips {
public:
    /// Null, and logged, when a picture is missing; it is looked for again at the next call.
    const FrameStrip* find(const std::string& prefix, int count, float frameSeconds, PictureSource source);

private:
    std::unordered_map<std::string, FrameStrip> m_strips;
};

/// A sprite that shows the strip's first picture and then plays the others, `loops` times; after that it calls
/// `onEnd`.
engine::Ref<engine::Sprite> CreateAnimation(const FrameStrip& strip, int loops,
                                            std::function<void(engine::Sprite*)> onEnd);
/// The same for the pictures "<prefix>1.png" to "<prefix><count>.png". Null when a picture is missing.
engine::Ref<engine::Sprite> CreateAnimation(const std::string& prefix, int count, float frameSeconds, int loops,
                                            std::function<void(engine::Sprite*)> onEnd, PictureSource source);

/// The dark veil behind a dialog, centred on the screen and covering it. It takes no touches.
engine::Ref<engine::Sprite> CreateGreyBgSprite();

/// Gives the node a listener that swallows each touch for which `began` answers true.
engine::TouchListener* CreateSwallowTouchEvent(engine::Node* node, std::function<bool(const engine::Touch&)> began);

/// The pop-in of a dialog.
void ShowActionUI(engine::Node* node, float startScale);
/// Dialogs close without an animation.
inline void CloseActionUI(engine::Node*) {}

void SpriteShaderGray(engine::Sprite* sprite);
void ReSpriteShader(engine::Sprite* sprite);
/// Only the look changes: a grey button still takes touches.
void ButtonShaderGray(engine::Button* button);
void ReButtonShader(engine::Button* button);

} // namespace tools
