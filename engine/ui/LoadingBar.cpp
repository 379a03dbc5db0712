#include "engine/ui/LoadingBar.h"

#include "engine/gfx/Pictures.h"

#include <algorithm>

namespace engine {

Ref<LoadingBar> LoadingBar::create(const std::string& picture, float percent)
{
    Ref<LoadingBar> bar = makeRef<LoadingBar>();
    bar->setFrame(pictures().find(picture));
    bar->setPercent(percent);
    return bar->frame() ? bar : nullptr;
}

void LoadingBar::setPercent(float percent)
{
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0; // also for a NaN
}

void LoadingBar::prepareToDraw()
{
    const float share = m_percent / 100;
    Rect uncovered = frame().source;
    uncovered.width *= share;

    Sprite& sprite = show(isSliced() ? frame() : SpriteFrame::part(frame().texture, uncovered));
    sprite.setVisible(share > 0);
    sprite.setSize({width() * share, height()});
    sprite.setPosition(sprite.size().center());
}

} // namespace engine
