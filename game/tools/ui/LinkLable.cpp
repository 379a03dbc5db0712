/*
 * Makes a label that can be turned into a link and back. The underline is a separate node, as wide
 * as the label at that moment, so text and font have to be set first. A touch reaches the delegate
 * as a click unless it dragged the view.
 */
#include "game/tools/ui/LinkLable.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

engine::Ref<LinkLable> LinkLable::create(std::string_view text, float fontSize, engine::Size dimensions,
                                         engine::Align align, engine::VAlign verticalAlign)
{
    auto label = engine::makeRef<LinkLable>();
    label->setFontSize(fontSize);
    label->setDimensions(dimensions);
    label->setAlignment(align, verticalAlign);
    label->setText(text);
    return label;
}

void LinkLable::enableLinkLine(engine::Color color, std::uint8_t lineWidth)
{
    // The old listeners go first, so that a second call doesn't report a click twice. With a width
    // of 0 this is all that happens, and the label is no longer a link.
    removeTouchListeners();
    m_underline = nullptr;
    if (lineWidth == 0)
        return;

    m_underline = engine::ColorLayer::create(color, engine::Size(width(), lineWidth));
    addTouchListener({
        .began =
            [this](const engine::Touch& touch) {
                // A drag noticed during any move stays noted until the next touch begins, so a
                // drag that has come to rest still isn't a click.
                m_scrolledAway = false;
                return containsWorldPoint(touch.position);
            },
        .moved = [this](const engine::Touch&) { m_scrolledAway |= engine::Widget::isInDraggedView(*this); },
        .ended =
            [this](const engine::Touch&) {
                if (m_delegate && !m_scrolledAway)
                    m_delegate->labelClicked(*this);
            },
    });
}
