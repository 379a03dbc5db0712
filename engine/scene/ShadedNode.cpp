/*
 * Draws a rectangle through a shader program of its own. Uniforms are passed straight to the
 * current program and not kept here, so loadProgram has to succeed before setUniform has any
 * effect.
 */
#include "engine/scene/ShadedNode.h"

#include "engine/base/Files.h"
#include "engine/gfx/Renderer.h"

namespace engine {

bool ShadedNode::loadProgram(const std::string& vertexFile, const std::string& fragmentFile)
{
    const auto vertex = files::read(vertexFile);
    const auto fragment = files::read(fragmentFile);
    // A failed load also drops the earlier program, and the node draws nothing until a later load
    // succeeds.
    m_program = vertex && fragment ? Program::create(vertex->c_str(), fragment->c_str()) : nullptr;
    return m_program != nullptr;
}

void ShadedNode::setUniform(const char* name, float value)
{
    if (m_program)
        m_program->setUniform(name, value);
}

void ShadedNode::setUniform(const char* name, Vec2 value)
{
    if (m_program)
        m_program->setUniform(name, value);
}

void ShadedNode::draw(Renderer& renderer, const DrawState& state)
{
    const Texture& texture = m_texture ? *m_texture : *renderer.whiteTexture();
    if (m_program)
        renderer.drawRect(state.toWorld, Rect({}, size()), texture, Rect({}, texture.size()),
                          {.color = drawColor(state), .program = m_program});
}

} // namespace engine
