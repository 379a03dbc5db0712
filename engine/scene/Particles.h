#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// An emitter described by a particle file (package/README.md). Its particles move in its own space.
class Particles : public Node {
public:
    /// Null, and logged, when the file or its picture is missing or broken.
    static Ref<Particles> create(const std::string& path) { return make<Particles>(path); }
    bool init(const std::string& path);

    std::size_t particleCount() const { return m_particles.size(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// A value and its random spread to either side.
    struct Range {
        float value = 0;
        float spread = 0;
    };
    struct Particle {
        Vec2 position, velocity;
        float age, life, startSize, endSize, spin;
    };

    void advance(float elapsed);
    void emit();
    float pick(Range range);

    SpriteFrame m_picture;
    std::size_t m_limit = 0;
    float m_duration = -1;
    float m_rate = 0;
    Range m_life, m_speed, m_angle, m_startSize, m_endSize, m_spin;
    Vec2 m_spread, m_gravity;
    Color m_startColor, m_endColor;
    bool m_additive = false;

    std::vector<Particle> m_particles;
    float m_age = 0;
    float m_due = 0;
    std::minstd_rand m_random;
};

} // namespace engine
