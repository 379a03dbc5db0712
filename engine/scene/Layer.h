#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the visible size. Its position is its bottom left corner whatever its anchor, and it turns and scales
/// about the anchor, at first its centre.
class Layer : public Node {
public:
    static Ref<Layer> create() { return makeRef<Layer>(); }
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Ref<Scene> create() { return makeRef<Scene>(); }
};

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color) { return makeRef<ColorLayer>(color); }
    static Ref<ColorLayer> create(Color color, Size size);
    /// The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color = {0, 0, 0, 0});

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
