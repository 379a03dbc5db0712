/*
 * Builds GL programs from a vertex and a fragment shader, and sets their uniforms. `create`
 * compiles and attaches both, fixes the attribute numbers and links; when a step fails, the
 * message is logged and the half-built object is dropped. Apart from the destructor, everything
 * here needs a current GL context.
 */
#include "engine/gfx/Program.h"

#include "engine/base/Log.h"
#include "engine/gfx/Gl.h"

namespace engine {
namespace {

bool attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("a shader does not compile: %s", message);
    }
    // GL keeps an attached shader until its program goes, so this frees at once only one that
    // failed to compile.
    glDeleteShader(shader);
    return compiled;
}

} // namespace

Ref<Program> Program::create(const char* vertexSource, const char* fragmentSource)
{
    Ref<Program> program = makeRef<Program>();
    // Stored in the object right away, so the destructor frees the handle on each early return.
    const GLuint handle = program->m_handle = glCreateProgram();
    if (!attachShader(handle, GL_VERTEX_SHADER, vertexSource) ||
        !attachShader(handle, GL_FRAGMENT_SHADER, fragmentSource))
        return nullptr;
    // Bindings take effect at linking, so they have to come before it.
    glBindAttribLocation(handle, Position, "a_position");
    glBindAttribLocation(handle, TexCoord, "a_texCoord");
    glBindAttribLocation(handle, VertexColor, "a_color");
    glLinkProgram(handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    char message[1024] = "";
    glGetProgramInfoLog(handle, sizeof message, nullptr, message);
    logError("a shader program does not link: %s", message);
    return nullptr;
}

Program::~Program()
{
    // Without a context there is nothing left to delete, and no GL to call.
    if (g_hasGlContext)
        glDeleteProgram(m_handle);
}

void Program::use() const
{
    glUseProgram(m_handle);
}

void Program::setUniform(const char* name, float value) const
{
    // `glUniform` writes to the program in use, so this one is made current, and stays so
    // afterwards.
    use();
    // An unknown name gives location -1, which GL ignores.
    glUniform1f(glGetUniformLocation(m_handle, name), value);
}

void Program::setUniform(const char* name, Vec2 value) const
{
    use();
    glUniform2f(glGetUniformLocation(m_handle, name), value.x, value.y);
}

} // namespace engine
