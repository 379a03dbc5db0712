/*
 * Shows a map's picture at once and its creatures on request, in one of two ways. LoadBiology adds
 * them all together and relies on armatures that are in memory. The numbered loaders go through
 * loadCreature, which loads one creature in the background and calls back into addLoadedCreature
 * to add it and drop the data. Both ways look the creatures up by m_mapType, which stays as the
 * constructor set it.
 */
#include "game/games/fish/view/SeaMaps.h"

#include "engine/app/Director.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"
#include "game/games/fish/view/ResourceConfig.h"
#include "game/tools/Check.h"

#include <span>

namespace fish {

using namespace engine;

namespace {

struct Creature {
    const char* armature;
    Vec2 place; ///< as fractions of the screen

    // The ending joins the name directly: Y_B01_Biology01 with "0.plist" gives
    // map/Y_B01_Biology01/Y_B01_Biology010.plist.
    std::string file(const char* ending) const { return std::string("map/") + armature + "/" + armature + ending; }
    std::string animation() const { return file(".ExportJson"); }
    std::string plist() const { return file("0.plist"); }
    std::string picture() const { return file("0.png"); }
};

constexpr Creature s_B1BiologyPos[] = {{"Y_B01_Biology01", {0.25, 0.3125}}};
constexpr Creature s_B2BiologyPos[] = {{"Y_B02_Biology01", {0.12, 0.22}}, {"Y_B02_Biology02", {0.3, 0.16}},
                                       {"Y_B02_Biology03", {0.88, 0.26}}, {"Y_B02_Biology04", {0.7, 0.2}},
                                       {"Y_B02_Biology05", {0.22, 0.74}}, {"Y_B02_Biology06", {0.8, 0.72}}};
constexpr Creature s_B3BiologyPos[] = {{"Y_B03_Biology03", {0.14, 0.24}},
                                       {"Y_B03_Biology05", {0.82, 0.22}},
                                       {"Y_B03_Biology07", {0.2, 0.72}},
                                       {"Y_B03_Biology010", {0.86, 0.7}}};

// The spans point at constants that live as long as the program, so they can be kept. Maps from 3
// on have none and get an empty span.
std::span<const Creature> creaturesOf(int mapType)
{
    switch (mapType) {
    case 0: return s_B1BiologyPos;
    case 1: return s_B2BiologyPos;
    case 2: return s_B3BiologyPos;
    default: return {};
    }
}

void addCreature(Node& map, const Creature& creature)
{
    Armature* biology = map.addChild(Armature::create(creature.armature));
    CHECK_PTR(biology);
    // On a map of 960 by 640, {0.25, 0.3125} becomes (240, 200).
    biology->setPosition(creature.place.x * map.width(), creature.place.y * map.height());
    biology->play(std::size_t{0});
}

} // namespace

Ref<Node> createMapPicture(int mapType)
{
    // The index is not checked here, so the caller has to keep it within 0 to 8.
    Ref<Sprite> picture = Sprite::create(ResourceConfig::s_szMapFilePath[mapType]);
    if (picture)
        picture->setPosition(visibleSize().center());
    return picture;
}

bool SeaMap::init()
{
    LoadBackgroudPicture();
    return true;
}

void SeaMap::LoadBackgroudPicture()
{
    addChild(createMapPicture(m_mapType));
}

void SeaMap::LoadBiology()
{
    run(act::sequence(act::delay(0.01f), act::call([this] {
                          for (const Creature& creature : creaturesOf(m_mapType))
                              addCreature(*this, creature);
                      })));
}

void SeaMap::loadCreature(std::size_t index, void (SeaMap::*loaded)())
{
    const std::span<const Creature> creatures = creaturesOf(m_mapType);
    // This check also covers addLoadedCreature, which uses the same index on the same list without
    // one.
    CHECK_TRUE(index < creatures.size());
    const Creature& creature = creatures[index];
    // The load holds the map, which may leave the scene meanwhile.
    Armature::loadAsync(creature.animation(), creature.plist(), creature.picture(),
                        [map = Ref<SeaMap>(this), loaded] { ((*map).*loaded)(); });
}

void SeaMap::addLoadedCreature(std::size_t index)
{
    const Creature& creature = creaturesOf(m_mapType)[index];
    addCreature(*this, creature);
    // Dropped only after the creature was made, because making it needs the loaded armature.
    Armature::unload(creature.animation());
    pictures().removeSheet(creature.plist());
    pictures().removeTexture(creature.picture());
}

} // namespace fish
