#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Base of the widgets that show one picture, in the widget's colour. It has the picture's size until it is sliced or
/// fitted.
class PictureWidget : public Widget {
public:
    PictureWidget();

    /// Keeps this size whatever the picture, which is stretched as a nine-slice.
    void setSliced(Size size, std::optional<Insets> insets = {});
    /// Keeps this size whatever the picture, which is scaled to fit inside, in proportion.
    void setFitted(Size size);
    void setFlippedX(bool flipped) { m_sprite->setFlippedX(flipped); }
    /// Draws the picture grey; the widget works as before.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }

protected:
    const SpriteFrame& frame() const { return m_frame; }
    void setFrame(SpriteFrame frame);
    bool isSliced() const { return m_sizing == Sizing::Sliced; }

    /// Puts `look` in the picture's place for this drawing, and returns the sprite that shows it.
    Sprite& show(const SpriteFrame& look);
    void prepareToDraw() override { show(m_frame); }

private:
    enum class Sizing { Natural, Sliced, Fitted };

    NineSlice* m_sprite;
    SpriteFrame m_frame;
    std::optional<Insets> m_insets;
    Sizing m_sizing = Sizing::Natural;
    bool m_grey = false;
};

} // namespace engine
