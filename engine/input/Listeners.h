#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string_view>

namespace engine {

/// The one finger, in world points.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// A listener that answers true to `began` gets the rest of that touch. If it also swallows, nobody behind it is
/// asked.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = true;
};

/// `Back` is Escape on a keyboard.
enum class Key { Other, Back, Backspace, Enter };

/// What has the keyboard's focus: a text box. While one has it, Backspace and Enter reach no key listener.
class TextReceiver {
public:
    /// Typed, composed or pasted text.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void enterPressed() = 0;
    virtual void focusLost() = 0;

protected:
    ~TextReceiver() = default;
};

} // namespace engine
