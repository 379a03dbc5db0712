// What the three message boxes share: a modal layer that pops in with a layout and a text. Whoever creates a box adds
// it to the scene, and may remove it at any time.
#pragma once

#include "engine/scene/Layer.h"

namespace tools::ui {

class MessageBox : public engine::Layer {
public:
    using Callback = std::function<void()>;
    static constexpr float kFontSize = 32;

    const std::string& text() const { return m_text; }

protected:
    bool initBox(const std::string& layout, int backgroundTag, const std::string& text, float fontSize);
    /// A click on the button runs `callback`, if there is one, and closes the box.
    bool closeWith(int buttonTag, const char* name, Callback callback);

private:
    /// No touch gets past a box.
    static bool TouchBegan(const engine::Touch&) { return true; }

    engine::Node* m_root = nullptr;
    std::string m_text;
    bool m_answered = false;
};

} // namespace tools::ui
