#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A knob dragged along a track, from 0 to 100.
class Slider : public Widget {
public:
    /// Track and fill are stretched to `size` as nine-slices. Null when a picture is missing.
    static Ref<Slider> create(const std::string& track, const std::string& fill, const std::string& knob, Size size);

    int percent() const { return m_percent; }
    /// Does not call the handler.
    void setPercent(int percent);
    void onChanged(std::function<void(int percent)> handler) { m_handler = std::move(handler); }

protected:
    bool isHit(Vec2 worldPoint) const override;
    void react(TouchPhase phase, const Touch& touch) override;
    void prepareToDraw() override;

private:
    Node* m_track = nullptr;
    Node* m_fill = nullptr;
    Node* m_knob = nullptr;
    int m_percent = 0;
    std::function<void(int)> m_handler;
};

} // namespace engine
