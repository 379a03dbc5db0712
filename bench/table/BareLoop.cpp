/*
 * Redraws a frame that the engine's renderer has already worked out, with plain GL calls, to give
 * a time to compare with. The constructor builds one shader program and a fixed index buffer that
 * serves every frame. For each frame, `copyFrame` takes a view of the vertices and joins the
 * batches into runs, then `draw` uploads the vertices and issues one call a run. The vertices stay
 * in the renderer's hands, so `draw` has to follow before the renderer changes them.
 */
#include "bench/table/BareLoop.h"

#include <GLES2/gl2.h>
#include <stdexcept>

namespace bench {

namespace {

using Vertex = engine::Renderer::Vertex;

/// What 16-bit indexes can reach.
constexpr std::size_t kMostQuads = 16384;
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

constexpr char kVertexShader[] = R"(
attribute vec2 position, texCoord;
attribute vec4 color;
varying vec2 place;
varying vec4 tint;
void main() { gl_Position = vec4(position, 0.0, 1.0); place = texCoord; tint = color; })";

constexpr char kFragmentShader[] = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 place;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, place) * tint; })";

void attachShader(GLuint program, GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A shader that is attached is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
}

// While a buffer is bound, GL takes these pointer arguments as byte offsets into it.
const void* inBuffer(std::size_t offset)
{
    return reinterpret_cast<const void*>(offset);
}

} // namespace

BareLoop::BareLoop() : m_program(glCreateProgram())
{
    attachShader(m_program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(m_program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bindings take effect at the next link, so they must come before it.
    glBindAttribLocation(m_program, kPosition, "position");
    glBindAttribLocation(m_program, kTexCoord, "texCoord");
    glBindAttribLocation(m_program, kColor, "color");
    glLinkProgram(m_program);

    std::vector<GLushort> indexes(kMostQuads * 6);
    constexpr GLushort kCorners[] = {0, 1, 2, 2, 1, 3};
    for (std::size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = static_cast<GLushort>(i / 6 * 4 + kCorners[i % 6]);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexes.size() * sizeof(GLushort), indexes.data(), GL_STATIC_DRAW);
}

BareLoop::~BareLoop()
{
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteProgram(m_program);
}

void BareLoop::copyFrame(const engine::Renderer& renderer)
{
    m_vertices = renderer.vertices();
    if (m_vertices.size() > kMostQuads * 4)
        throw std::runtime_error("the frame has more quads than the bare loop can draw");
    m_runs.clear();
    for (const engine::Renderer::Batch& batch : renderer.batches()) {
        const unsigned texture = batch.state.texture->handle();
        // Neighbouring batches with the same texture and blending become one run, so batches of 3
        // and 5 quads are drawn as 8 in one call. Order is kept, as blended quads depend on it.
        if (m_runs.empty() || m_runs.back().texture != texture || m_runs.back().blended != batch.state.blended)
            m_runs.push_back({texture, batch.state.blended, batch.firstQuad, 0});
        m_runs.back().quadCount += batch.quadCount;
    }
}

void BareLoop::draw() const
{
    // The engine may have left these tests on, and a scissor would limit the clear as well.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_program);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_vertices.size_bytes(), m_vertices.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), inBuffer(offsetof(Vertex, position)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), inBuffer(offsetof(Vertex, texCoord)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), inBuffer(offsetof(Vertex, color)));
    for (const Run& run : m_runs) {
        run.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        // Offsets are in bytes: a run from quad 10 starts at index 60, byte 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_SHORT,
                       inBuffer(run.firstQuad * 6 * sizeof(GLushort)));
    }
    glFinish();
    // GL keeps an error until it is asked for, so one from an earlier call can surface here too.
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("GL refused a call");
}

} // namespace bench
