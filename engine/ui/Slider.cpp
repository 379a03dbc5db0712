#include "engine/ui/Slider.h"

#include "engine/scene/NineSlice.h"

#include <algorithm>

namespace engine {

Ref<Slider> Slider::create(const std::string& track, const std::string& fill, const std::string& knob, Size size)
{
    Ref<Slider> slider = makeRef<Slider>();
    slider->m_track = slider->addPart(NineSlice::create(track));
    slider->m_fill = slider->addPart(NineSlice::create(fill));
    slider->m_knob = slider->addPart(Sprite::create(knob));
    if (!slider->m_track || !slider->m_fill || !slider->m_knob)
        return nullptr;
    slider->m_track->setAnchor({});
    slider->m_fill->setAnchor({});
    slider->setSize(size);
    slider->setTouchEnabled(true);
    return slider;
}

void Slider::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, 100);
}

/// Wherever the knob can be, which is more than the track.
bool Slider::isHit(Vec2 worldPoint) const
{
    const float reach = std::max(height(), m_knob->height());
    return Rect(-m_knob->width() / 2, (height() - reach) / 2, width() + m_knob->width(), reach)
        .contains(worldToLocal(worldPoint));
}

void Slider::react(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Cancelled || width() <= 0)
        return;
    const float share = std::clamp(worldToLocal(touch.position).x / width(), 0.0f, 1.0f);
    const int percent = static_cast<int>(std::lround(share * 100));
    if (std::exchange(m_percent, percent) == percent)
        return;
    if (const auto handler = m_handler)
        handler(percent);
}

void Slider::prepareToDraw()
{
    const float filled = width() * static_cast<float>(m_percent) / 100;
    m_track->setSize(size());
    m_fill->setSize({filled, height()});
    m_fill->setVisible(m_percent > 0);
    m_knob->setPosition(filled, height() / 2);
}

} // namespace engine
