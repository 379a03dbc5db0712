/*
 * Reads an emitter's settings from a property list, then simulates and draws its particles. A
 * timer set up in `init` calls `advance` every frame, which moves the living particles, drops the
 * expired ones and emits new ones. Drawing changes nothing and derives each particle's size, turn
 * and colour from its age. The number of particles never exceeds the limit, which `advance` relies
 * on when it subtracts.
 */
#include "engine/scene/Particles.h"

#include "engine/base/PropertyList.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace engine {

bool Particles::init(const std::string& path)
{
    auto file = PropertyList::load(path);
    if (!file)
        return false;
    const auto number = [&](const char* key, float fallback) { return file->numbers<1>(key, {fallback})[0]; };
    const auto range = [&](const char* key, Range fallback) {
        const auto [value, spread] = file->numbers<2>(key, {fallback.value, fallback.spread});
        return Range{value, spread};
    };
    const auto vector = [&](const char* key) {
        const auto [x, y] = file->numbers<2>(key, {0, 0});
        return Vec2{x, y};
    };
    const auto color = [&](const char* key) {
        const auto [r, g, b, a] = file->numbers<4>(key, {1, 1, 1, 1});
        return Color{mixChannel(0, 255, r), mixChannel(0, 255, g), mixChannel(0, 255, b), mixChannel(0, 255, a)};
    };

    m_picture = pictures().find(file->values["picture"]);
    m_limit = static_cast<std::size_t>(std::clamp(number("count", 50), 0.0f, 10000.0f));
    m_duration = number("duration", -1);
    m_life = range("life", {1, 0});
    // The default rate keeps the emitter about full: 50 particles that live 2 seconds need 25 a
    // second. The lower bound prevents division by zero.
    m_rate = number("rate", static_cast<float>(m_limit) / std::max(m_life.value, 0.01f));
    m_speed = range("speed", {});
    m_angle = range("angle", {90, 0});
    m_startSize = range("startSize", {m_picture.size.width, 0});
    // The start size is the fallback, so it must be read first; without an end size the particles
    // do not grow or shrink on average.
    m_endSize = range("endSize", m_startSize);
    m_spin = range("spin", {});
    m_spread = vector("spread");
    m_gravity = vector("gravity");
    m_startColor = color("startColor");
    m_endColor = color("endColor");
    m_additive = number("additive", 0) != 0;

    m_particles.reserve(m_limit);
    timers().everyFrame("particles", [this](float elapsed) { advance(elapsed); });
    return static_cast<bool>(m_picture);
}

float Particles::pick(Range range)
{
    // A value of 90 with a spread of 10 gives 80 to 100.
    return range.value + range.spread * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

void Particles::emit()
{
    const float angle = radians(pick(m_angle));
    m_particles.push_back({.position = {pick({0, m_spread.x}), pick({0, m_spread.y})},
                           .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(m_speed),
                           .age = 0,
                           .life = std::max(pick(m_life), 0.01f),
                           .startSize = std::max(pick(m_startSize), 0.0f),
                           .endSize = std::max(pick(m_endSize), 0.0f),
                           .spin = pick(m_spin)});
}

void Particles::advance(float elapsed)
{
    for (Particle& particle : m_particles) {
        particle.age += elapsed;
        particle.velocity += m_gravity * elapsed;
        particle.position += particle.velocity * elapsed;
    }
    // Expired particles go before the new ones are counted, so their places can be filled in the
    // same frame.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Fractions carry over: at a rate of 50 and frames of 0.016 seconds, 0.8 is due after the
    // first and 1.6 after the second, which emits one and keeps 0.6. The cap is the free room, so
    // a full emitter saves up no burst. A negative duration emits without end.
    if (m_duration < 0 || m_age < m_duration)
        m_due = std::min(m_due + m_rate * elapsed, static_cast<float>(m_limit - m_particles.size()));
    m_age += elapsed;
    for (; m_due >= 1; --m_due)
        emit();
}

void Particles::draw(Renderer& renderer, const DrawState& state)
{
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        const float turn = radians(particle.spin * particle.age);
        // The size is folded into the rotation, so the unit square drawn below, centred on the
        // origin, comes out at the particle's size and turns about its middle.
        const float cosine = std::cos(turn) * size;
        const float sine = std::sin(turn) * size;
        Color color = mixColor(m_startColor, m_endColor, progress);
        // The node's opacity fades the particle's own alpha, which has already been mixed for its
        // age.
        color.a = mixChannel(0, color.a, state.opacity);
        renderer.drawFrame(state.toWorld *
                               Transform{cosine, -sine, sine, cosine, particle.position.x, particle.position.y},
                           {-0.5, -0.5, 1, 1}, m_picture, {.color = color, .additive = m_additive});
    }
}

} // namespace engine
