#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

/// A picture uncovered from the left. When it is sliced, the filled part is stretched as a nine-slice.
class LoadingBar : public PictureWidget {
public:
    /// Null when the picture is missing.
    static Ref<LoadingBar> create(const std::string& picture, float percent = 0);

    float percent() const { return m_percent; }
    /// Limited to 0..100.
    void setPercent(float percent);

protected:
    void prepareToDraw() override;

private:
    float m_percent = 0;
};

} // namespace engine
