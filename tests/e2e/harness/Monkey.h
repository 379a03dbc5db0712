// A player without a plan: taps, holds, drags, scrolls, types, presses keys and minimises, all from one seed. It
// prefers the widgets in front, and among those the ones that it has tried least, so that it gets around.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <map>
#include <random>
#include <string>

namespace e2e {

class Monkey {
public:
    /// `wait` lets that many seconds of game time pass.
    Monkey(unsigned seed, std::function<void(float)> wait) : m_random(seed), m_wait(std::move(wait)) {}

    /// Does one thing, and then pauses for anything from no frame at all to a second.
    void act();
    /// From 0 up to, but without, `count`.
    int pick(std::size_t count) { return static_cast<int>(m_random() % count); }

private:
    engine::Vec2 anywhere();
    engine::Vec2 someWidget();
    void drag();
    void type();
    void minimise();
    void pause();

    std::mt19937 m_random;
    std::function<void(float)> m_wait;
    std::map<std::string, int> m_tries;
};

} // namespace e2e
