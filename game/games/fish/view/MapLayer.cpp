/*
 * Makes the background of one map by choosing a content node for its type and stretching that node
 * to the screen. A type outside the range of maps makes create() return null, whereas missing
 * content still gives a usable, empty layer.
 */
#include "game/games/fish/view/MapLayer.h"

#include "engine/app/Director.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/SeaMaps.h"

namespace fish {

using namespace engine;

namespace {

Ref<Node> createContent(enGameMapType mapType)
{
    // Types 0 to 5 have classes of their own; the later ones, already range-checked by
    // initWithMapType, share a plain picture.
    switch (static_cast<int>(mapType)) {
    case 0: return B1_Map::create();
    case 1: return B2_Map::create();
    case 2: return B3_Map::create();
    case 3: return B4_Map::create();
    case 4: return B5_Map::create();
    case 5: return B6_Map::create();
    default: return createMapPicture(mapType);
    }
}

} // namespace

Ref<MapLayer> MapLayer::create(enGameMapType mapType)
{
    Ref<MapLayer> layer = makeRef<MapLayer>();
    if (!layer->initWithMapType(mapType))
        return nullptr;
    return layer;
}

MapLayer::~MapLayer()
{
    LOG_INFO("~~~~~~~~~~~~~~~ delete MapLayer");
}

bool MapLayer::initWithMapType(enGameMapType mapType)
{
    CHECK_TRUE_AS("mapType < enGameMapType_Max", mapType >= enGameMapType_First && mapType < enGameMapType_Max, false);
    // Without its picture the map is bare, but the table can still be played.
    if (Node* content = addChild(createContent(mapType))) {
        // Only the axis that the mode leaves free is stretched: height for fixed width, width for
        // fixed height. Other modes keep the content's scale.
        const app::enAdaptScreen mode = dataProxy().getAdaptScreen();
        if (mode == app::enAdaptScreen_fixedWidth)
            content->setScaleY(dataProxy().getAdaptScreenScaleFactor());
        else if (mode == app::enAdaptScreen_fixedHeight)
            content->setScaleX(dataProxy().getAdaptScreenScaleFactor());
    }
    return true;
}

void MapLayer::menuCloseCallback()
{
    director().quit();
}

} // namespace fish
