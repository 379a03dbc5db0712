// The first six maps, each a layer with its picture, held by a MapLayer. The first three can also load plants and
// animals that sway on the sea bed, though the game does not ask them to.
#pragma once

#include "engine/scene/Layer.h"

namespace fish {

/// The picture of a map (0 to 8), centred on the screen. Null when it is missing.
engine::Ref<engine::Node> createMapPicture(int mapType);

/// What the six have in common. A loader for a creature that the map does not have logs that and does nothing.
class SeaMap : public engine::Layer {
public:
    bool init();
    void LoadBackgroudPicture();
    /// After a moment, adds all the map's creatures from armatures that are loaded already.
    void LoadBiology();

    // Each loads one creature in the background, adds it, and lets go of what it loaded.
    void Load01Picture() { loadCreature(0, &SeaMap::Biology01DownOK); }
    void Load02Picture() { loadCreature(1, &SeaMap::Biology02DownOK); }
    void Load03Picture() { loadCreature(2, &SeaMap::Biology03DownOK); }
    void Load04Picture() { loadCreature(3, &SeaMap::Biology04DownOK); }
    void Load05Picture() { loadCreature(4, &SeaMap::Biology05DownOK); }
    void Load06Picture() { loadCreature(5, &SeaMap::Biology06DownOK); }

protected:
    explicit SeaMap(int mapType) : m_mapType(mapType) {}

private:
    void loadCreature(std::size_t index, void (SeaMap::*loaded)());
    void addLoadedCreature(std::size_t index);
    void Biology01DownOK() { addLoadedCreature(0); }
    void Biology02DownOK() { addLoadedCreature(1); }
    void Biology03DownOK() { addLoadedCreature(2); }
    void Biology04DownOK() { addLoadedCreature(3); }
    void Biology05DownOK() { addLoadedCreature(4); }
    void Biology06DownOK() { addLoadedCreature(5); }

    int m_mapType;
};

template <class Map, int MapType>
class NumberedSeaMap : public SeaMap {
public:
    static engine::Ref<Map> create() { return engine::make<Map>(); }
    NumberedSeaMap() : SeaMap(MapType) {}
};

class B1_Map : public NumberedSeaMap<B1_Map, 0> {};
class B2_Map : public NumberedSeaMap<B2_Map, 1> {};
class B3_Map : public NumberedSeaMap<B3_Map, 2> {};
class B4_Map : public NumberedSeaMap<B4_Map, 3> {};
class B5_Map : public NumberedSeaMap<B5_Map, 4> {};
class B6_Map : public NumberedSeaMap<B6_Map, 5> {};

} // namespace fish
