// Numbered layouts, sprites and animations from a resource description file, so that a screen asks for them by id. The
// centre loads a sprite sheet when it is first needed and can take what it loaded out of the caches again. Whoever
// creates it owns it: the lobby's view manager.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"

#include <map>
#include <memory>

namespace tools {

struct S_UILayoutConfig {
    std::string resPath;
};

/// Whether an entry's pictures are frames of a sheet, and of which.
struct S_SheetConfig {
    bool isAlreadyPre = false; ///< The sheet is loaded.
    bool isPlist = false;
    std::string plistFile;
    std::string bigPngFile;
};

struct S_AnimationConfig : S_SheetConfig {
    std::string preResPath; ///< Frame n is this, n in two digits, and ".png".
    int frameNum = 0;
    float delayPerUnit = 0; ///< seconds
    int loops = 0;          ///< -1 repeats for ever.
};

struct S_SpriteConfig : S_SheetConfig {
    std::string resPath;
};

struct S_PreloadPlistConfig {
    std::string resPlistPath;
    std::string resBigPngPath;
};

struct S_PreloadPngConfig {
    std::string resPngPath;
};

class ResouceCenter {
public:
    static std::unique_ptr<ResouceCenter> create() { return std::make_unique<ResouceCenter>(); }
    static void release(std::unique_ptr<ResouceCenter>& center) { center.reset(); }

    /// Appends the file's entries. False when a section is missing; the sections before it are kept.
    bool loadResourceConfig(const std::string& path);

    // An unknown id is logged and gives null.
    engine::Ref<engine::Panel> createUILayout(int id);
    engine::Ref<engine::Sprite> createSprite(int spriteId);
    const S_SpriteConfig* getPictureConfig(int spriteId);
    engine::Ref<engine::Sprite> createAnimation(int animationId, std::function<void(engine::Sprite&)> onEnd = {});

    /// Loads the sheets and pictures to preload in the background; `progress(1)` is called `total` times.
    void startPreLoadResource(int& total, int& done, std::function<void(int)> progress);

    void releaseSpriteCacheRes(int spriteId, bool releaseSheet);
    void releasePictureTextureCacheRes(int spriteId, bool releaseSheet);
    void releaseAnimationCacheRes(int animationId, bool releaseSheet);
    void releaseAllCacheResource();

private:
    void loadSheet(S_SheetConfig& entry);
    void unloadSheet(const S_SheetConfig& entry);
    void releaseSprite(const S_SpriteConfig& entry, bool releaseSheet);

    std::vector<S_AnimationConfig> m_vecAnimationConfig;
    std::vector<S_SpriteConfig> m_vecSpriteConfig;
    std::vector<S_UILayoutConfig> m_vecUILayoutConfig;
    std::vector<S_PreloadPlistConfig> m_vecPreloadPlistConfig;
    std::vector<S_PreloadPngConfig> m_vecPreloadPngConfig;
    /// The sheets that the centre loaded: the big picture by the property-list file.
    std::map<std::string, std::string> m_mapLoadedPlist;
};

} // namespace tools
