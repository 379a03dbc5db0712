/*
 * Routes window events to listeners. The start of a touch is offered along a list built for its
 * position, and those who accept become claims; later phases go to the claims alone, wherever the
 * finger is. Callbacks may change the scene, the listeners or the focus, so the loops run over
 * copies and check again before each call.
 */
#include "engine/input/Input.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/base/Immortal.h"

#include <algorithm>

namespace engine {

Input& input()
{
    return immortal<Input>();
}

std::vector<Ref<Node>> Input::nodesFrontToBack(const Vec2* point)
{
    std::vector<Ref<Node>> nodes;
    if (Scene* scene = director().scene())
        scene->listFrontToBack(nodes, point);
    return nodes;
}

Subscription Input::addTouchListener(int priority, TouchListener listener)
{
    const auto shared = std::make_shared<TouchListener>(std::move(listener));
    // Inserting before the first higher priority keeps the list sorted, with equal priorities in
    // the order they were added.
    const auto later = std::find_if(m_fixed.begin(), m_fixed.end(),
                                    [priority](const Fixed& fixed) { return fixed.priority > priority; });
    m_fixed.insert(later, {priority, shared});
    return Subscription([this, address = shared.get()] {
        std::erase_if(m_fixed, [address](const Fixed& fixed) { return fixed.listener.get() == address; });
    });
}

std::vector<Input::Claim> Input::listenersAt(Vec2 position) const
{
    std::vector<Claim> listeners;
    // One iterator serves both loops: it stops at the first priority that is not negative and
    // resumes there after the nodes.
    auto fixed = m_fixed.begin();
    for (; fixed != m_fixed.end() && fixed->priority < 0; ++fixed)
        listeners.push_back({nullptr, fixed->listener});
    for (const Ref<Node>& node : nodesFrontToBack(&position)) {
        for (const auto& listener : node->m_touchListeners)
            listeners.push_back({node, listener});
    }
    for (; fixed != m_fixed.end(); ++fixed)
        listeners.push_back({nullptr, fixed->listener});
    return listeners;
}

void Input::touchBegan(Vec2 position)
{
    // There is one touch at a time, so one still open is cancelled before its claims would mix
    // with the new ones.
    cancelTouch();
    m_touch = {position, position, position};
    for (const Claim& claim : listenersAt(position)) {
        const auto listener = claim.listener.lock();
        // The lock comes first: an expired listener may mean that the node is gone, and then its
        // pointer must not be followed.
        if (!listener || !listener->began || (claim.node && !claim.node->isEntered()))
            continue;
        // Keeps the node alive should its own callback remove it.
        const Ref<Node> alive(claim.node);
        if (!listener->began(m_touch))
            continue;
        m_claims.push_back(claim);
        if (listener->swallows)
            return;
    }
}

void Input::touchMoved(Vec2 position)
{
    m_touch.previous = std::exchange(m_touch.position, position);
    // A copy, because a callback may cancel the touch and so empty m_claims during the loop.
    tell(std::vector(m_claims), &TouchListener::moved);
}

void Input::touchEnded(Vec2 position)
{
    m_touch.previous = std::exchange(m_touch.position, position);
    // The claims are taken out first, so a callback that calls cancelTouch does not reach them a
    // second time.
    tell(std::exchange(m_claims, {}), &TouchListener::ended);
}

void Input::cancelTouch()
{
    tell(std::exchange(m_claims, {}), &TouchListener::cancelled);
}

void Input::tell(const std::vector<Claim>& claims, Phase phase)
{
    for (const Claim& claim : claims) {
        const auto listener = claim.listener.lock();
        if (!listener)
            continue;
        const Ref<Node> alive(claim.node);
        // For a node that has left the scene, the touch can only be cancelled.
        const bool hasLeft = claim.node && !claim.node->isEntered();
        // Skipped rather than cancelled here, because the claim stays and would hear of it again
        // with the next move.
        if (hasLeft && phase == &TouchListener::moved)
            continue;
        if (const auto callback = (*listener).*(hasLeft ? &TouchListener::cancelled : phase))
            callback(m_touch);
    }
}

void Input::wheelTurned(Vec2 position, float notches)
{
    for (const Ref<Node>& node : nodesFrontToBack(&position)) {
        if (node->onWheel(position, notches))
            return;
    }
}

void Input::keyPressed(Key key)
{
    if (!m_focus || (key != Key::Backspace && key != Key::Enter))
        return;
    // Remembered before the call, so that the release is swallowed even if the receiver gives up
    // the focus in it.
    m_consumedKey = key;
    key == Key::Backspace ? m_focus->deleteBackward() : m_focus->enterPressed();
}

void Input::keyReleased(Key key)
{
    // Other also stands for no consumed key, so it must not match.
    if (key != Key::Other && key == m_consumedKey) {
        m_consumedKey = Key::Other;
        return;
    }
    auto nodes = nodesFrontToBack(nullptr);
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node->m_keyListener; });
    for (const Ref<Node>& node : nodes) {
        // Fetched again, because an earlier listener may have removed this one or taken its node
        // out of the scene.
        if (const auto listener = node->m_keyListener; listener && node->isEntered())
            listener(key);
    }
}

void Input::textTyped(std::string_view text)
{
    if (m_focus)
        m_focus->insertText(text);
}

void Input::setTextFocus(TextReceiver* receiver, const Rect& area)
{
    // The focus changes before the old receiver is told, so its focusLost already sees the new
    // state.
    TextReceiver* previous = std::exchange(m_focus, receiver);
    if (Window* window = director().window())
        window->acceptText(receiver != nullptr, area);
    if (previous && previous != receiver)
        previous->focusLost();
}

void Input::forgetTextReceiver(TextReceiver* receiver)
{
    if (m_focus != receiver)
        return;
    // Cleared first, so setTextFocus finds no previous receiver to notify but still tells the
    // window to stop accepting text.
    m_focus = nullptr;
    setTextFocus(nullptr);
}

} // namespace engine
