#pragma once

#include "engine/gfx/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Frames shown one after another by `act::animate`.
struct Animation : Counted {
    std::vector<SpriteFrame> frames;
    float frameSeconds = 0;
};

class ImageLoader;

/// The caches of textures (by path), of sheets' frames and of animations (by name); one for the process. Dropping
/// something from a cache takes it from nobody who holds it.
class Pictures {
public:
    Pictures();
    ~Pictures();

    /// The cached frame of that name, or else the whole picture file of that path. Empty, and logged, when neither
    /// exists. Everything in the engine that takes a picture's name finds it this way.
    SpriteFrame find(const std::string& name);

    /// Null, and logged, for a missing or broken file.
    Ref<Texture> texture(const std::string& path);
    /// Decodes on another thread. `done` runs in a later frame, after any pending scene swap, with null on failure.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);
    /// Loads a picture, or all in and below a folder, on another thread, so that first showing them stalls no frame.
    void preload(const std::string& path) { loadAsync(path, {}); }
    void preloadFolder(const std::string& folder);
    bool isLoading() const;
    void removeTexture(const std::string& path);
    void removeAllTextures();

    /// Caches the frames of a sheet. Its picture defaults to the ".png" beside it.
    bool addSheet(const std::string& plist, const std::string& picture = {});
    void removeSheet(const std::string& plist);
    /// The cached frame of that name, or null; nothing is logged.
    const SpriteFrame* frame(const std::string& name) const;

    void addAnimation(const std::string& name, Ref<Animation> animation);
    Animation* animation(const std::string& name) const;

    /// Empties the three caches.
    void clear();

private:
    friend class Director;
    void deliverLoaded();
    void cancelLoads();
    /// From the cache, or from a sheet that still holds it: loading it again would put it in memory twice.
    Ref<Texture> loadedTexture(const std::string& path) const;

    struct Sheet {
        std::string picture;
        Ref<Texture> texture;
        std::vector<std::string> frameNames;
    };

    std::unordered_map<std::string, Ref<Texture>> m_textures;
    std::unordered_map<std::string, SpriteFrame> m_frames;
    std::unordered_map<std::string, Sheet> m_sheets;
    std::unordered_map<std::string, Ref<Animation>> m_animations;
    std::unique_ptr<ImageLoader> m_loader;
};

Pictures& pictures();

} // namespace engine
