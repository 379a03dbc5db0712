#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct ArmatureData;

/// A figure of pictures on bones, with named movements. Its file (package/README.md) is loaded once and then serves
/// any number of figures.
class Armature : public Node {
public:
    /// Bones name their pictures by path, or as frames of the given sheet. False, and logged, for a broken file.
    static bool load(const std::string& file, const std::string& plist = {}, const std::string& picture = {});
    /// Loads the sheet's picture in the background first. `done` runs whether or not all went well.
    static void loadAsync(const std::string& file, const std::string& plist, const std::string& picture,
                          std::function<void()> done);
    /// Forgets what `load` read from that file, if anything. Figures made from it go on.
    static void unload(const std::string& file);

    /// Null when no loaded file has that name.
    static Ref<Armature> create(const std::string& name);

    bool play(std::string_view movement);
    /// By the order of the file.
    bool play(std::size_t index);

private:
    void pose();

    std::shared_ptr<const ArmatureData> m_data;
    std::vector<Node*> m_bones;
    std::size_t m_movement = 0;
    float m_time = 0;
};

} // namespace engine
