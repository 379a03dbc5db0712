/*
 * Parses armature files into shared, constant data and animates figures made from it. `load`
 * stores the data by file, and `create` finds it by the name inside and builds a tree of joint
 * nodes, one for each bone. `play` picks a movement and starts a timer that advances the time;
 * `pose` then interpolates the keys and sets the joints. Bone indexes are the same in the data, in
 * the tracks and in a figure's m_bones.
 */
#include "engine/scene/Armature.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

struct ArmatureData {
    /// Seconds, x, y, rotation, scale, opacity.
    using Key = std::array<float, 6>;

    struct Bone {
        std::string name;
        // An index into `bones`, smaller than the bone's own.
        std::optional<std::size_t> parent;
        SpriteFrame picture;
        Vec2 anchor;
    };
    struct Movement {
        std::string name;
        bool loops = false;
        // The time of the latest key of all the bones.
        float seconds = 0;
        /// By bone; empty for one that does not move.
        std::vector<std::vector<Key>> keys;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Movement> movements;

    std::size_t boneIndex(const std::string& bone) const
    {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == bone)
                return i;
        }
        // Ends the parsing; `load` catches it and logs the file as broken.
        throw std::runtime_error("there is no bone " + bone);
    }
};

namespace {

using Json = nlohmann::ordered_json;
using LoadedFiles = std::map<std::string, std::shared_ptr<const ArmatureData>>;

// Missing required entries and wrong types throw, so a caller gets complete data or none.
ArmatureData parseArmature(const Json& json)
{
    ArmatureData data{json.at("name")};
    for (const Json& entry : json.at("bones")) {
        const auto anchor = entry.value("anchor", std::array{0.5f, 0.5f});
        ArmatureData::Bone bone{entry.at("name"), std::nullopt, {}, {anchor[0], anchor[1]}};
        // The bone itself is not in the list yet, so a parent must stand earlier in the file.
        // `create` relies on this order.
        if (entry.contains("parent"))
            bone.parent = data.boneIndex(entry["parent"]);
        if (entry.contains("picture"))
            bone.picture = pictures().find(entry["picture"]);
        data.bones.push_back(std::move(bone));
    }
    // The ordered JSON type keeps the movements in the file's order, which `play` by index depends
    // on.
    for (const auto& entry : json.at("movements").items()) {
        ArmatureData::Movement movement{entry.key(), entry.value().value("loop", false)};
        movement.keys.resize(data.bones.size());
        for (const auto& track : entry.value().at("keys").items()) {
            // get_to fills the bone's track and returns it, so the loop can look for the latest
            // time. Tracks ending at 0.8 and 1.2 make a movement of 1.2 seconds.
            for (const auto& key : track.value().get_to(movement.keys[data.boneIndex(track.key())]))
                movement.seconds = std::max(movement.seconds, key[0]);
        }
        data.movements.push_back(std::move(movement));
    }
    return data;
}

// Needs at least one key, and keys in ascending time. Before the first key and after the last, the
// nearest one holds.
ArmatureData::Key poseAt(const std::vector<ArmatureData::Key>& keys, float time)
{
    const auto after = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key[0] > time; });
    if (after == keys.begin())
        return keys.front();
    ArmatureData::Key pose = after[-1];
    if (after != keys.end()) {
        // With keys at 1 and 2 seconds, time 1.25 gives 0.25, and a rotation from 0 to 40 stands
        // at 10. The divisor is above zero, since the later key lies after `time` and the earlier
        // one does not.
        const float progress = (time - pose[0]) / ((*after)[0] - pose[0]);
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = std::lerp(pose[i], (*after)[i], progress);
    }
    return pose;
}

} // namespace

bool Armature::load(const std::string& file, const std::string& plist, const std::string& picture)
{
    const auto bytes = files::read(file);
    // The sheet has to be added before parsing, which looks up the bones' pictures by name.
    if (!bytes || (!plist.empty() && !pictures().addSheet(plist, picture)))
        return false;
    try {
        auto data = std::make_shared<const ArmatureData>(parseArmature(Json::parse(*bytes)));
        // Loading a file again replaces its entry, while existing figures share ownership of the
        // old data and keep it.
        immortal<LoadedFiles>()[file] = std::move(data);
        return true;
    } catch (const std::exception& error) {
        logError("broken armature %s: %s", file.c_str(), error.what());
        return false;
    }
}

void Armature::loadAsync(const std::string& file, const std::string& plist, const std::string& picture,
                         std::function<void()> done)
{
    // Captures copies, as the arguments may be gone when the picture arrives.
    pictures().loadAsync(picture, [=](Texture* texture) {
        if (texture)
            load(file, plist, picture);
        if (done)
            done();
    });
}

void Armature::unload(const std::string& file)
{
    immortal<LoadedFiles>().erase(file);
}

Ref<Armature> Armature::create(const std::string& name)
{
    // The map is sorted by file, so of two files with the same armature name the first by path is
    // used.
    for (const auto& [file, data] : immortal<LoadedFiles>()) {
        if (data->name != name)
            continue;
        Ref<Armature> armature = makeRef<Armature>();
        armature->m_data = data;
        for (const ArmatureData::Bone& bone : data->bones) {
            // Parents come before their children, so the parent's joint already exists. A bone
            // without a parent hangs on the figure itself.
            Node* parent = bone.parent ? armature->m_bones[*bone.parent] : armature.get();
            Node* joint = armature->m_bones.emplace_back(parent->addChild(Node::create()));
            joint->setCascadeOpacity(true);
            if (Sprite* sprite = joint->addChild(Sprite::create(bone.picture)))
                sprite->setAnchor(bone.anchor);
        }
        return armature;
    }
    return nullptr;
}

bool Armature::play(std::string_view movement)
{
    const auto& all = m_data->movements;
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& entry) { return entry.name == movement; });
    // For an unknown name this is the number of movements, which the other overload rejects.
    return play(static_cast<std::size_t>(found - all.begin()));
}

bool Armature::play(std::size_t index)
{
    if (index >= m_data->movements.size())
        return false;
    m_movement = index;
    m_time = 0;
    // Shows the first pose at once instead of waiting for the timer.
    pose();
    timers().everyFrame("movement", [this](float elapsed) {
        m_time += elapsed;
        pose();
    });
    return true;
}

void Armature::pose()
{
    const ArmatureData::Movement& movement = m_data->movements[m_movement];
    // A loop of 2 seconds takes 2.5 back to 0.5. A length of zero is left out, as fmod by zero
    // gives NaN. Without looping the time runs on, and poseAt holds the last key.
    if (movement.loops && movement.seconds > 0)
        m_time = std::fmod(m_time, movement.seconds);
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        // A bone without keys keeps the pose that an earlier movement gave it.
        if (movement.keys[i].empty())
            continue;
        const auto [seconds, x, y, rotation, scale, opacity] = poseAt(movement.keys[i], m_time);
        m_bones[i]->setPosition(x, y);
        m_bones[i]->setRotation(rotation);
        m_bones[i]->setScale(scale);
        m_bones[i]->setOpacity(mixChannel(0, 255, opacity));
    }
}

} // namespace engine
