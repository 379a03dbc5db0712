#include "engine/ui/Menu.h"

namespace engine {

Ref<MenuItem> MenuItem::createText(std::string_view text, Handler handler, float fontSize)
{
    Ref<MenuItem> item = makeRef<MenuItem>();
    item->initText(text, std::move(handler), fontSize);
    return item;
}

Ref<MenuItem> MenuItem::createImage(const std::string& normal, const std::string& pressed, Handler handler)
{
    Ref<MenuItem> item = makeRef<MenuItem>();
    Sprite* face = item->addPart(Sprite::create(normal));
    if (!pressed.empty())
        item->m_pressedFace = item->addPart(Sprite::create(pressed));
    if (!face || (!pressed.empty() && !item->m_pressedFace))
        return nullptr;
    item->initFace(*face, std::move(handler));
    return item;
}

bool MenuItem::initText(std::string_view text, Handler handler, float fontSize)
{
    m_label = addPart(Label::create(text, fontSize));
    initFace(*m_label, std::move(handler));
    return true;
}

void MenuItem::initFace(Node& face, Handler handler)
{
    m_face = &face;
    setSize(face.size());
    onClick([this, handler = std::move(handler)] {
        if (handler)
            handler(*this);
    });
}

void MenuItem::setText(std::string_view text)
{
    if (m_label) {
        m_label->setText(text);
        setSize(m_label->size());
    }
}

void MenuItem::setFontSize(float fontSize)
{
    if (m_label) {
        m_label->setFontSize(fontSize);
        setSize(m_label->size());
    }
}

void MenuItem::prepareToDraw()
{
    constexpr float kPressedScale = 1.1f;
    Node* shown = isPressed() && m_pressedFace ? m_pressedFace : m_face;
    m_face->setVisible(false);
    if (m_pressedFace)
        m_pressedFace->setVisible(false);
    shown->setVisible(true);
    shown->setPosition(size().center());
    shown->setColor(color());
    shown->setScale(isPressed() ? kPressedScale : 1);
}

Ref<Menu> Menu::create(std::initializer_list<Ref<MenuItem>> items)
{
    Ref<Menu> menu = makeRef<Menu>();
    menu->setPosition(menu->size().center());
    for (const Ref<MenuItem>& item : items)
        menu->addChild(item);
    return menu;
}

} // namespace engine
