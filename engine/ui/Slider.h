#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A knob dragged along a track, from 0 to 100.
class Slider : public Widget {
public:
    /// Track and fill are stretched to `size` as nine-slices. Null when a picture is missing.
    static Ref<Slider> create(const std::string& track, const std::string& fill, const std::string& knob, Size size);

    int percent() const;
    /// Does not call the handler.
    void setPercent(int percent);
    void onChanged(std::function<void(int percent)> handler);
};

} // namespace engine
