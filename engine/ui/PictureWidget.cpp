#include "engine/ui/PictureWidget.h"

#include <algorithm>

namespace engine {

PictureWidget::PictureWidget() : m_sprite(addPart(makeRef<NineSlice>())) {}

void PictureWidget::setSliced(Size size, std::optional<Insets> insets)
{
    m_sizing = Sizing::Sliced;
    if (insets)
        m_insets = insets;
    setSize(size);
}

void PictureWidget::setFitted(Size size)
{
    m_sizing = Sizing::Fitted;
    setSize(size);
}

void PictureWidget::setFrame(SpriteFrame frame)
{
    m_frame = std::move(frame);
    if (m_sizing == Sizing::Natural)
        setSize(m_frame.size);
}

Sprite& PictureWidget::show(const SpriteFrame& look)
{
    Size shown = size();
    if (m_sizing == Sizing::Fitted && look)
        shown = look.size * std::min(width() / look.size.width, height() / look.size.height);

    m_sprite->setVisible(static_cast<bool>(look));
    m_sprite->setFrame(look);
    m_sprite->setSize(shown);
    m_sprite->setInsets(isSliced() ? m_insets : Insets{});
    m_sprite->setPosition(size().center());
    m_sprite->setColor(color());
    m_sprite->setGrey(m_grey);
    return *m_sprite;
}

} // namespace engine
