#pragma once

#include "engine/base/Subscription.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace engine {

/// Hands touches, keys and text to their listeners; one for the process. The window feeds it, and so may a test.
///
/// A touch is offered to the fixed listeners of negative priority, then to the running scene's nodes from front to
/// back, then to the other fixed listeners.
class Input {
public:
    /// Lower priorities are asked first.
    Subscription addTouchListener(int priority, TouchListener listener);

    /// Gives the keyboard to `receiver`, or to nobody; the one that had it is told. `area` (world points) is where
    /// the system shows its input method.
    void setTextFocus(TextReceiver* receiver, const Rect& area = {});
    /// For a receiver that is going away: takes the focus from it, if it has it, without telling it.
    void forgetTextReceiver(TextReceiver* receiver);
    TextReceiver* textFocus() const { return m_focus; }

    void touchBegan(Vec2 position);
    void touchMoved(Vec2 position);
    void touchEnded(Vec2 position);
    void cancelTouch();
    /// Positive `notches` scroll toward the top.
    void wheelTurned(Vec2 position, float notches);
    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(std::string_view text);

private:
    struct Fixed {
        int priority;
        std::shared_ptr<TouchListener> listener;
    };
    /// A listener with its node, if it has one. Neither is kept alive: the listener expires with the node.
    struct Claim {
        Node* node;
        std::weak_ptr<TouchListener> listener;
    };
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    static std::vector<Ref<Node>> nodesFrontToBack(const Vec2* point);
    std::vector<Claim> listenersAt(Vec2 position) const;
    void tell(const std::vector<Claim>& claims, Phase phase);

    std::vector<Fixed> m_fixed;
    std::vector<Claim> m_claims;
    Touch m_touch;
    TextReceiver* m_focus = nullptr;
    Key m_consumedKey = Key::Other;
};

Input& input();

} // namespace engine
