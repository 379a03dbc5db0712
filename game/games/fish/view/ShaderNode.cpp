/*
 * Loads a shader pair once, then feeds it from the node: a per-frame timer adds up the elapsed
 * time, and each draw passes on the current size and clock before the base class draws.
 */
#include "game/games/fish/view/ShaderNode.h"

#include "engine/gfx/Pictures.h"

using namespace engine;

bool ShaderNode::init(const std::string& vertexFile, const std::string& fragmentFile)
{
    if (!loadProgram(vertexFile, fragmentFile))
        return false;
    setTexture(pictures().texture("HelloWorld.png"));
    setSize({480, 320});
    setAnchor(kCenter);
    timers().everyFrame("clock", [this](float elapsed) { m_time += elapsed; });
    return true;
}

void ShaderNode::draw(Renderer& renderer, const DrawState& state)
{
    setUniform("resolution", {width(), height()});
    setUniform("time", m_time);
    ShadedNode::draw(renderer, state);
}
