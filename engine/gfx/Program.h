#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// A linked shader program. Its vertex shader gets the attributes `a_position` (in clip space), `a_texCoord` and
/// `a_color` (premultiplied); its one sampler is the texture that it draws with.
class Program : public Counted {
public:
    enum Attribute : unsigned { Position, TexCoord, VertexColor };

    /// Null, with the compiler's message logged, when it does not build.
    static Ref<Program> create(const char* vertexSource, const char* fragmentSource);
    ~Program() override;

    void use() const;
    void setUniform(const char* name, float value) const;
    void setUniform(const char* name, Vec2 value) const;

private:
    unsigned m_handle = 0;
};

} // namespace engine
