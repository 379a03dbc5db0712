#pragma once

#include "engine/gfx/Program.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of the node's size, drawn by a shader program of its own (see `Program` for what the shaders get).
class ShadedNode : public Node {
public:
    /// Reads and builds the two GLSL ES files. False, and logged, when that fails.
    bool loadProgram(const std::string& vertexFile, const std::string& fragmentFile);
    void setTexture(Ref<Texture> texture) { m_texture = std::move(texture); }
    void setUniform(const char* name, float value);
    void setUniform(const char* name, Vec2 value);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Program> m_program;
    Ref<Texture> m_texture;
};

} // namespace engine
