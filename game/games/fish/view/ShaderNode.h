// A picture drawn through a pair of shader files, for trying effects out. Besides what every program gets, the shaders
// may read `resolution` (the node's size), `time` (its age in seconds) and the sampler `tex0`. No screen uses it.
#pragma once

#include "engine/scene/ShadedNode.h"

class ShaderNode : public engine::ShadedNode {
public:
    /// Null when a file is missing or does not compile.
    static engine::Ref<ShaderNode> shaderNodeWithVertex(const std::string& vertexFile, const std::string& fragmentFile)
    {
        return engine::make<ShaderNode>(vertexFile, fragmentFile);
    }
    bool init(const std::string& vertexFile, const std::string& fragmentFile);

protected:
    void draw(engine::Renderer& renderer, const DrawState& state) override;

private:
    float m_time = 0;
};
