#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// An entry of a menu: a text or a picture that swells while pressed.
class MenuItem : public Widget {
public:
    using Handler = std::function<void(MenuItem& sender)>;

    static Ref<MenuItem> createText(std::string_view text, Handler handler, float fontSize = 32);
    /// Null when the picture is missing.
    static Ref<MenuItem> createImage(const std::string& normal, const std::string& pressed, Handler handler);
    bool initText(std::string_view text, Handler handler, float fontSize = 32);

    void setText(std::string_view text);
    void setFontSize(float fontSize);

protected:
    void prepareToDraw() override;

private:
    void initFace(Node& face, Handler handler);

    /// The label or the picture.
    Node* m_face = nullptr;
    Label* m_label = nullptr;
    Sprite* m_pressedFace = nullptr;
};

/// A layer of menu items, which starts at the centre of the screen.
class Menu : public Layer {
public:
    static Ref<Menu> create(std::initializer_list<Ref<MenuItem>> items = {});
};

} // namespace engine
