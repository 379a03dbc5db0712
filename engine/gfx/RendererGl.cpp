// The renderer's second half: its GL objects, and handing the batches over.
#include "engine/gfx/Gl.h"
#include "engine/gfx/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Positions pass through unchanged, with z 0 and w 1, so the vertices must already be in clip
// coordinates when they are uploaded.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_Position = vec4(a_position, 0.0, 1.0); v_texCoord = a_texCoord; v_color = a_color; }
)";

// The given statements complete `main`: they find the texel times the vertex colour in `color` and
// have to write `gl_FragColor` or discard.
Ref<Program> programWith(const char* statements)
{
    const std::string source = std::string(R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { vec4 color = texture2D(u_texture, v_texCoord) * v_color; )") +
                               statements + "}";
    return Program::create(kVertexShader, source.c_str());
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

/// ES 2 has no base vertex, so each batch moves the attributes to its first quad.
void pointAttributesAt(std::size_t quad)
{
    using Vertex = Renderer::Vertex;
    // While a buffer is bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset
    // into it. Quad 3 starts at vertex 12, so its offset is 12 vertices plus that of the member.
    const auto at = [quad](std::size_t member) {
        return reinterpret_cast<const void*>(quad * 4 * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(Program::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(Program::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texCoord)));
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(Program::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(offsetof(Vertex, color)));
}

} // namespace

// Needs a current GL context. Null as soon as one of the three programs could not be made.
std::unique_ptr<Renderer> Renderer::create()
{
    std::unique_ptr<Renderer> renderer(new Renderer);
    renderer->m_plainProgram = programWith("gl_FragColor = color;");
    renderer->m_greyProgram =
        programWith("gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);");
    // A discarded fragment leaves the stencil buffer alone too, so parts of a mask with alpha
    // below 0.25 do not count as covered.
    renderer->m_stencilProgram = programWith("if (color.a < 0.25) discard; gl_FragColor = color;");
    if (!renderer->m_plainProgram || !renderer->m_greyProgram || !renderer->m_stencilProgram)
        return nullptr;
    // Sampling this one white pixel gives 1 in each channel, so the shader's product is the plain
    // vertex colour.
    renderer->m_white = makeRef<Texture>(Image(1, 1, kWhite));

    std::vector<GLushort> indexes;
    // Indexes are 16 bits wide and a quad takes four vertices, so kMostQuadsInBatch may not exceed
    // 16384, whose last index is 65535.
    for (std::size_t quad = 0; quad < kMostQuadsInBatch; ++quad) {
        // Two triangles share the diagonal between corners 1 and 2. Quad 2 becomes 8, 9, 10, 10,
        // 9, 11.
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3})
            indexes.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &renderer->m_vertexBuffer);
    glGenBuffers(1, &renderer->m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, renderer->m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexes.size() * sizeof(GLushort), indexes.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {Program::Position, Program::TexCoord, Program::VertexColor})
        glEnableVertexAttribArray(attribute);
    // The source factor GL_ONE expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    return renderer;
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void Renderer::submit()
{
    // Testing at depth 0 runs with the stencil test off, so a frame made of such batches can skip
    // clearing that buffer.
    const bool usesStencil = std::any_of(m_batches.begin(), m_batches.end(), [](const Batch& batch) {
        return batch.state.stencil != Stencil::Test || batch.state.stencilDepth > 0;
    });
    glViewport(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
    // The scissor and the colour mask also restrict glClear, and the last batch of the previous
    // frame may have left either one set.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil ? GL_STENCIL_BUFFER_BIT : 0));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_vertices.size() * sizeof(Vertex), m_vertices.data(), GL_STREAM_DRAW);
    // Null makes the first batch set all its state, since texture uploads and the clear above have
    // changed GL state since the last frame.
    const State* previous = nullptr;
    for (const Batch& batch : m_batches) {
        applyState(batch.state, previous);
        pointAttributesAt(batch.firstQuad);
        // The draw starts at index 0 for each batch, because the attribute pointers have moved
        // instead. 5 quads draw 30 indexes.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
        previous = &batch.state;
    }
}

void Renderer::applyState(const State& state, const State* previous) const
{
    const auto changed = [&](auto member) { return !previous || previous->*member != state.*member; };
    if (changed(&State::texture))
        glBindTexture(GL_TEXTURE_2D, state.texture->handle());
    if (changed(&State::program))
        state.program->use();
    if (changed(&State::blended))
        setEnabled(GL_BLEND, state.blended);
    if (changed(&State::scissor)) {
        // A scissor equal to the viewport cuts nothing off, so the test is switched off for it.
        setEnabled(GL_SCISSOR_TEST, state.scissor != m_viewport);
        glScissor(state.scissor.x, state.scissor.y, state.scissor.width, state.scissor.height);
    }
    if (changed(&State::stencil) || changed(&State::stencilDepth)) {
        // Raising and lowering write to the stencil buffer alone; the colour mask hides the mask's
        // own picture.
        const bool drawsColor = state.stencil == Stencil::Test;
        setEnabled(GL_STENCIL_TEST, !drawsColor || state.stencilDepth > 0);
        glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
        // Only pixels that hold exactly this depth pass. When raising at depth 0, a covered pixel
        // goes from 0 to 1; a second, overlapping quad then fails the test, so the overlap is not
        // counted twice.
        glStencilFunc(GL_EQUAL, state.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : state.stencil == Stencil::Raise ? GL_INCR : GL_DECR);
    }
}

Image Renderer::readPixels() const
{
    Image image(m_viewport.width, m_viewport.height);
    glReadPixels(m_viewport.x, m_viewport.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, while an Image starts at the top. Of 5 rows, 0 and 4 swap,
    // then 1 and 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    // The framebuffer's alpha is a leftover of blending, so the picture is made opaque.
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

} // namespace engine
