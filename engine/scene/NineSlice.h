#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// The widths of a picture's borders.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A sprite that fills its size: the corners stay as they are and the rest stretches. The borders are a third of the
/// picture each unless set, and shrink when the size is too small for them. With zero insets the whole picture
/// stretches; a frame that its sheet trimmed always does.
class NineSlice : public Sprite {
public:
    static Ref<NineSlice> create(const std::string& picture);
    static Ref<NineSlice> create(const std::string& picture, Size size);

    void setInsets(std::optional<Insets> insets) { m_insets = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Insets> m_insets;
};

} // namespace engine
