// Every file of the built package goes through the loader that the game would use for it.
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/PropertyList.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Particles.h"
#include "engine/ui/LayoutReader.h"
#include "tests/support/EngineTest.h"

#include <tinyxml2.h>

#include <set>

namespace engine {
namespace {

using Path = std::string;
using Package = test::EngineTest;

bool loadPicture(const Path& path)
{
    const bool loaded = pictures().texture(path) != nullptr;
    pictures().removeTexture(path);
    return loaded;
}

bool loadSheetOrParticles(const Path& path)
{
    const auto list = PropertyList::load(path);
    return list && (list->values.contains("picture") ? Particles::create(path) != nullptr : pictures().addSheet(path));
}

bool loadArmature(const Path& path)
{
    const Ref<Armature> figure = Armature::load(path) ? Armature::create(std::filesystem::path(path).stem()) : nullptr;
    return figure && figure->play(std::size_t{0});
}

bool loadXml(const Path& path)
{
    return tinyxml2::XMLDocument().Parse(files::read(path).value_or("").c_str()) == tinyxml2::XML_SUCCESS;
}

bool loadSound(const Path& path)
{
    audio().playMusic(path);
    const int effect = audio().playEffect(path);
    audio().stopEffect(effect);
    return effect != Audio::kNoEffect && audio().currentMusic() == path;
}

/// Layouts come before any sheet is loaded, as they may in the game, and armatures after.
const std::pair<std::string_view, bool (*)(const Path&)> kLoaders[] = {
    {".json", [](const Path& path) { return loadLayout(path) != nullptr; }},
    {".png", loadPicture},
    {".plist", loadSheetOrParticles},
    {".ExportJson", loadArmature},
    {".xml", loadXml},
    {".mp3", loadSound},
    {".ogg", loadSound},
};

TEST_F(Package, EveryFileLoads)
{
    std::set<Path> waiting;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package.path())) {
        if (!entry.is_directory())
            waiting.insert(entry.path().lexically_relative(package.path()));
    }
    // The engine's start has opened the fonts, the layouts read the styles, and the last is the build's own record.
    for (const char* known : {"fonts/main.ttf", "fonts/fallback.ttc", "ui/styles.json", ".installed"})
        waiting.erase(known);

    for (const auto& loader : kLoaders) {
        const auto loads = [&loader](const Path& path) {
            if (!path.ends_with(loader.first))
                return false;
            EXPECT_TRUE(loader.second(path)) << path;
            return true;
        };
        EXPECT_GT(std::erase_if(waiting, loads), 0u) << loader.first;
    }
    EXPECT_EQ(waiting, std::set<Path>()) << "nothing loads these";
}

} // namespace
} // namespace engine
