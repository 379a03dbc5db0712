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
    void Load01Picture() { loadCreature(0); }
    void Load02Picture() { loadCreature(1); }
    void Load03Picture() { loadCreature(2); }
    void Load04Picture() { loadCreature(3); }
    void Load05Picture() { loadCreature(4); }
    void Load06Picture() { loadCreature(5); }

protected:
    explicit SeaMap(int mapType) : m_mapType(mapType) {}

private:
    void loadCreature(std::size_t index);

    int m_mapType;
};

template <int MapType>
class NumberedSeaMap : public SeaMap {
public:
    static engine::Ref<NumberedSeaMap> create() { return engine::make<NumberedSeaMap>(); }
    NumberedSeaMap() : SeaMap(MapType) {}
};

using B1_Map = NumberedSeaMap<0>;
using B2_Map = NumberedSeaMap<1>;
using B3_Map = NumberedSeaMap<2>;
using B4_Map = NumberedSeaMap<3>;
using B5_Map = NumberedSeaMap<4>;
using B6_Map = NumberedSeaMap<5>;

} // namespace fish
