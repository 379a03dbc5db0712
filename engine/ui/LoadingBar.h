#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture uncovered from the left.
class LoadingBar : public Widget {
public:
    /// Null when the picture is missing.
    static Ref<LoadingBar> create(const std::string& picture, float percent = 0);

    /// Keeps this size, with the filled part stretched as a nine-slice.
    void setSliced(Size size, std::optional<Insets> insets = {});
    float percent() const;
    /// Limited to 0..100.
    void setPercent(float percent);
};

} // namespace engine
