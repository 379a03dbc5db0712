/*
 * Reads lists of layouts, animations, sprites and preloads from an XML file and builds engine
 * objects from their entries. An id is an entry's position in its list, so the order in the file
 * matters, and no id is valid before `loadResourceConfig` has run. Entries on a sheet load it at
 * first use and note that in `isAlreadyPre`, while `m_mapLoadedPlist` collects the sheets for
 * `releaseAllCacheResource`. When a sheet is unloaded, the flags of its users are cleared, so the
 * next use loads it again.
 */
#include "game/tools/resourceCenter/ResouceCenter.h"

#include "engine/gfx/Pictures.h"
#include "engine/ui/LayoutReader.h"
#include "game/tools/Format.h"
#include "game/tools/Xml.h"

// The texts are those of the log lines; a negative id is outside its list too.
#define CHECK_SPRITE_ID(...)                                                                                           \
    CHECK_TRUE_AS("spriteId < (int)m_vecSpriteConfig.size()", isIn(spriteId, m_vecSpriteConfig), __VA_ARGS__)
#define CHECK_ANIMATION_ID(...)                                                                                        \
    CHECK_TRUE_AS("animationId < (int)m_vecAnimationConfig.size()", isIn(animationId, m_vecAnimationConfig),           \
                  __VA_ARGS__)

namespace tools {
namespace {

using engine::pictures;

constexpr int kForever = -1;

template <class Entry>
bool isIn(int id, const std::vector<Entry>& entries)
{
    return id >= 0 && id < std::ssize(entries);
}

S_SheetConfig readSheet(XmlElement res)
{
    return {res.boolAttribute("isAlreadyPre"), res.boolAttribute("isPlist"), res.attribute("plistFile"),
            res.attribute("bigPngFile")};
}

void read(XmlElement res, S_UILayoutConfig& entry)
{
    entry = {res.attribute("resPath")};
}

void read(XmlElement res, S_AnimationConfig& entry)
{
    // The delay is given in thousandths of a second: 150 becomes 0.15. The cast comes first, since
    // an integer division would make that 0.
    entry = {readSheet(res), res.attribute("preResPath"), res.intAttribute("frameNum"),
             static_cast<float>(res.intAttribute("delayPerUnit")) / 1000, res.intAttribute("loops")};
}

void read(XmlElement res, S_SpriteConfig& entry)
{
    entry = {readSheet(res), res.attribute("resPath")};
}

void read(XmlElement res, S_PreloadPlistConfig& entry)
{
    entry = {res.attribute("resPlistPath"), res.attribute("resBigPngPath")};
}

void read(XmlElement res, S_PreloadPngConfig& entry)
{
    entry = {res.attribute("resPngPath")};
}

template <class Entry>
bool readSection(XmlElement section, std::vector<Entry>& entries, Site site = Site::here())
{
    // A missing section is logged and gives false, while one without entries is a success.
    if (!section)
        logNull("Ele", site);
    // Entries are appended, so loading a second file would extend the lists and leave the earlier
    // ids as they are.
    for (const XmlElement res : section.list("res"))
        read(res, entries.emplace_back());
    return static_cast<bool>(section);
}

std::string frameName(const S_AnimationConfig& entry, int frame)
{
    // At least two digits: with the prefix "boom", frame 3 is boom03.png and frame 12 is
    // boom12.png.
    return formatText("%s%02d.png", entry.preResPath, frame);
}

} // namespace

bool ResouceCenter::loadResourceConfig(const std::string& path)
{
    const XmlFile file(path, "config");
    const XmlElement root = file.root();
    // Reading stops at the first missing section. Lists read before it stay filled, later ones are
    // not read.
    return file && readSection(root.child("uilayout"), m_vecUILayoutConfig) &&
           readSection(root.child("animation"), m_vecAnimationConfig) &&
           readSection(root.child("sprite"), m_vecSpriteConfig) &&
           readSection(root.child("prePlistPng"), m_vecPreloadPlistConfig) &&
           readSection(root.child("prePng"), m_vecPreloadPngConfig);
}

engine::Ref<engine::Panel> ResouceCenter::createUILayout(int id)
{
    CHECK_TRUE(isIn(id, m_vecUILayoutConfig), nullptr);
    return engine::loadLayout(m_vecUILayoutConfig[id].resPath);
}

engine::Ref<engine::Sprite> ResouceCenter::createSprite(int spriteId)
{
    CHECK_SPRITE_ID(nullptr);
    // Goes through `getPictureConfig` because that also loads the sheet, which must happen before
    // the sprite looks for its picture.
    return engine::Sprite::create(getPictureConfig(spriteId)->resPath);
}

const S_SpriteConfig* ResouceCenter::getPictureConfig(int spriteId)
{
    CHECK_SPRITE_ID(nullptr);
    loadSheet(m_vecSpriteConfig[spriteId]);
    // Points into the list, so it is valid only until another load makes the list grow.
    return &m_vecSpriteConfig[spriteId];
}

engine::Ref<engine::Sprite> ResouceCenter::createAnimation(int animationId, std::function<void(engine::Sprite&)> onEnd)
{
    namespace act = engine::act;
    CHECK_ANIMATION_ID(nullptr);
    S_AnimationConfig& entry = m_vecAnimationConfig[animationId];
    loadSheet(entry);
    const engine::Ref<engine::Sprite> node = engine::Sprite::create(frameName(entry, 1));
    CHECK_PTR(node, nullptr);

    // Frame 1 is only the sprite's first picture.
    const auto animation = engine::makeRef<engine::Animation>();
    animation->frameSeconds = entry.delayPerUnit;
    // With a `frameNum` of 4 the animation holds frames 2, 3 and 4. One missing frame gives up the
    // whole sprite.
    for (int frame = 2; frame <= entry.frameNum; ++frame) {
        const engine::SpriteFrame spriteframe = pictures().find(frameName(entry, frame));
        CHECK_PTR(spriteframe, nullptr);
        animation->frames.push_back(spriteframe);
    }

    // Holds the sprite by plain pointer, so the callback does not itself keep the sprite alive.
    const auto ended = [sprite = node.get(), onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd(*sprite);
    };
    // An endless animation has no end to report, so `onEnd` is not called for it. With `loops` at
    // 3 it is called after the third round.
    if (entry.loops == kForever)
        node->run(act::forever(act::animate(animation)));
    else
        node->run(act::sequence(act::repeat(act::animate(animation), entry.loops), act::call(ended)));
    return node;
}

void ResouceCenter::startPreLoadResource(int& total, int& done, std::function<void(int)> progress)
{
    // Two sheets and three single pictures make a total of 5. Both counters are set before the
    // first load begins, so an early progress call finds them ready. `done` is only reset here:
    // advancing it is left to `progress`.
    total = static_cast<int>(m_vecPreloadPlistConfig.size() + m_vecPreloadPngConfig.size());
    done = 0;
    const auto countOne = [progress = std::move(progress)](engine::Texture*) {
        // The texture is not looked at, so a failed load counts as well and the total can still be
        // reached.
        if (progress)
            progress(1);
    };

    for (const S_PreloadPlistConfig& sheet : m_vecPreloadPlistConfig) {
        // The callback owns a copy of the entry, as it may run after this function has returned.
        // The sheet is added only once its picture has loaded.
        pictures().loadAsync(sheet.resBigPngPath, [sheet, countOne](engine::Texture* texture) {
            if (texture)
                pictures().addSheet(sheet.resPlistPath, sheet.resBigPngPath);
            countOne(texture);
        });
        // Noted for `releaseAllCacheResource`. The flags of sprites and animations stay as they
        // are, so their first use still goes through `addSheet`.
        m_mapLoadedPlist.emplace(sheet.resPlistPath, sheet.resBigPngPath);
    }
    for (const S_PreloadPngConfig& picture : m_vecPreloadPngConfig)
        pictures().loadAsync(picture.resPngPath, countOne);
}

void ResouceCenter::releaseSpriteCacheRes(int spriteId, bool releaseSheet)
{
    CHECK_SPRITE_ID();
    releaseSprite(m_vecSpriteConfig[spriteId], releaseSheet);
}

void ResouceCenter::releasePictureTextureCacheRes(int spriteId, bool releaseSheet)
{
    CHECK_SPRITE_ID();
    releaseSprite(m_vecSpriteConfig[spriteId], releaseSheet);
}

void ResouceCenter::releaseAnimationCacheRes(int animationId, bool releaseSheet)
{
    CHECK_ANIMATION_ID();
    const S_AnimationConfig& entry = m_vecAnimationConfig[animationId];
    // This drops the whole sheet, including the frames that other sprites or animations take from
    // it.
    if (entry.isPlist && releaseSheet)
        return unloadSheet(entry);
    // Starts at 1, because `createAnimation` uses that frame for the sprite itself.
    for (int frame = 1; frame <= entry.frameNum; ++frame)
        pictures().removeTexture(frameName(entry, frame));
}

// Clears the flags and releases the single pictures entry by entry. Sheets follow from the map
// afterwards, so that one shared by many entries is not unloaded for each of them.
void ResouceCenter::releaseAllCacheResource()
{
    for (int id = 0; isIn(id, m_vecAnimationConfig); ++id) {
        m_vecAnimationConfig[id].isAlreadyPre = false;
        if (!m_vecAnimationConfig[id].isPlist)
            releaseAnimationCacheRes(id, false);
    }
    for (S_SpriteConfig& entry : m_vecSpriteConfig) {
        entry.isAlreadyPre = false;
        if (!entry.isPlist)
            releaseSprite(entry, false);
    }
    // The exchange leaves the map empty for new loads, while the loop walks the old contents.
    for (const auto& [plist, picture] : std::exchange(m_mapLoadedPlist, {}))
        unloadSheet({.plistFile = plist, .bigPngFile = picture});
}

void ResouceCenter::loadSheet(S_SheetConfig& entry)
{
    // The flag can also come set from the file; the sheet then counts as loaded and is not added
    // here.
    if (!entry.isPlist || entry.isAlreadyPre)
        return;
    // If adding fails the flag stays false, and the next use tries again.
    entry.isAlreadyPre = pictures().addSheet(entry.plistFile, entry.bigPngFile);
    m_mapLoadedPlist.emplace(entry.plistFile, entry.bigPngFile);
}

/// Sprites and animations may share a sheet, so the entries of both lists have to load it again.
void ResouceCenter::unloadSheet(const S_SheetConfig& entry)
{
    pictures().removeTexture(entry.bigPngFile);
    pictures().removeSheet(entry.plistFile);
    // Works on both lists, as their entries share the sheet part. `entry` may itself be one of the
    // elements, but only flags change, so the comparison by plist stays valid.
    const auto forget = [&entry](auto& entries) {
        for (S_SheetConfig& other : entries) {
            if (other.isPlist && other.plistFile == entry.plistFile)
                other.isAlreadyPre = false;
        }
    };
    forget(m_vecSpriteConfig);
    forget(m_vecAnimationConfig);
}

void ResouceCenter::releaseSprite(const S_SpriteConfig& entry, bool releaseSheet)
{
    // Without `releaseSheet`, only a texture under the entry's own path is removed, and the sheet
    // stays loaded.
    if (entry.isPlist && releaseSheet)
        unloadSheet(entry);
    else
        pictures().removeTexture(entry.resPath);
}

} // namespace tools
