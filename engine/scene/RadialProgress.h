#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that is uncovered like a clock face: clockwise about its midpoint, from twelve o'clock.
class RadialProgress : public Sprite {
public:
    /// At 0 percent. Null when the picture is missing.
    static Ref<RadialProgress> create(const std::string& picture);

    float percent() const { return m_percent; }
    void setPercent(float percent);
    /// As a fraction of the size.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float m_percent = 0;
    Vec2 m_midpoint = kCenter;
};

} // namespace engine
