/*
 * Checks the pictures behind the table: the stretched maps, the sea maps with their creatures, the
 * start picture and the shader node. Maps runs at a table with a seated player, while Backdrops
 * needs just the bare engine. Most steps put a node into the scene, let a set time pass and then
 * look at its children, its visibility or a pixel.
 */
#include "engine/gfx/Pictures.h"
#include "engine/scene/Armature.h"
#include "game/games/fish/view/MapLayer.h"
#include "game/games/fish/view/SeaMaps.h"
#include "game/games/fish/view/ShaderNode.h"
#include "game/games/fish/view/StartGameLayer.h"
#include "tests/table_view/TableViewTest.h"

#include <thread>

namespace test {
namespace {

using namespace engine;
using namespace fish;

using Maps = TableViewTest;
using Backdrops = EngineTest;

TEST_F(Maps, EachIsStretchedAlongTheScreensFreeAxis)
{
    sitAt(kBottomLeft);
    app::App& app = *app::App::getInstance();
    app.m_adaptScaleFactor = 1.2f;
    for (int type = 0; type < enGameMapType_Max; ++type) {
        // Even types are tried with a fixed height and must grow in width, odd ones the other way
        // round, so both axes are covered.
        const bool wide = type % 2 == 0;
        app.m_adaptScreen = wide ? app::enAdaptScreen_fixedHeight : app::enAdaptScreen_fixedWidth;
        const Ref<MapLayer> map = MapLayer::create(static_cast<enGameMapType>(type));
        ASSERT_EQ(map->children().size(), 1u);
        EXPECT_EQ(map->children()[0]->scale(), wide ? Vec2(1.2, 1) : Vec2(1, 1.2));
        EXPECT_THAT(map->children()[0]->bounds().center(), IsNear(visibleSize().center()));
    }
    // Types outside the range give no map and one error line each.
    for (const int type : {-1, 9}) {
        EXPECT_FALSE(MapLayer::create(static_cast<enGameMapType>(type)));
        EXPECT_EQ(log.takeErrors("mapType < enGameMapType_Max"), 1);
    }
}

TEST_F(Backdrops, TheFirstMapsCanLoadTheirCreatures)
{
    const auto loaders = {&SeaMap::Load01Picture, &SeaMap::Load02Picture, &SeaMap::Load03Picture,
                          &SeaMap::Load04Picture, &SeaMap::Load05Picture, &SeaMap::Load06Picture};
    const std::pair<Ref<SeaMap>, int> maps[] = {{B1_Map::create(), 1}, {B2_Map::create(), 6}, {B3_Map::create(), 4}};
    for (const auto& [map, creatures] : maps) {
        scene().addChild(map);
        for (const auto load : loaders)
            ((*map).*load)();
        // All six loaders run on each map, and those beyond its creatures are refused: the map
        // with 1 logs five errors, the one with 6 none, the one with 4 two.
        EXPECT_EQ(log.takeErrors("index < creatures.size()"), 6 - creatures);
        while (pictures().isLoading()) {
            std::this_thread::yield();
            // Updating by 0 lets the loads finish without moving the game's time on.
            director().update(0);
        }
        // The one extra child is there before any creature is loaded.
        EXPECT_EQ(std::ssize(map->children()), 1 + creatures);
        screenshot("map-creatures-" + std::to_string(creatures));
    }

    // The loaders let go of their armatures, so these have to be loaded anew.
    SeaMap& first = *maps[0].first;
    first.LoadBiology();
    advance(0.1f);
    // Without its armature the creature is only reported, and no child is added.
    EXPECT_EQ(log.takeErrors("biology=nullptr"), 1);
    const std::string stem = "map/Y_B01_Biology01/Y_B01_Biology01";
    ASSERT_TRUE(Armature::load(stem + ".ExportJson", stem + "0.plist"));
    first.LoadBiology();
    advance(0.1f);
    // At 1280x720 this is the point (320, 225).
    EXPECT_THAT(first.children().back()->position(),
                IsNear(Vec2(visibleSize().width * 0.25, visibleSize().height * 0.3125)));
    // One child from the start, the one creature loaded above, and now this one.
    EXPECT_EQ(first.children().size(), 3u);
}

TEST_F(Backdrops, TheStartPictureUncoversTheLoadingScreen)
{
    Node* loading = scene().addChild(Node::create(), 0, scene_tag::kLoading);
    loading->setVisible(false);
    ASSERT_NE(scene().addChild(StartGameLayer::create()), nullptr);
    // The picture goes away about three seconds in: the loading node is still hidden at 2.9 and
    // shown at 3.1.
    advance(2.9f);
    EXPECT_FALSE(loading->isVisible());
    advance(0.2f);
    EXPECT_TRUE(loading->isVisible());
}

TEST_F(Backdrops, AShaderNodeGivesItsShadersItsSizeAndAge)
{
    package.write("test.vert", "attribute vec4 a_position; void main() { gl_Position = a_position; }");
    package.write("test.frag", "precision mediump float; uniform vec2 resolution; uniform float time;"
                               "void main() { gl_FragColor = vec4(step(400.0, resolution), step(1.0, time), 1.0); }");
    ShaderNode* node = scene().addChild(ShaderNode::shaderNodeWithVertex("test.vert", "test.frag"));
    ASSERT_NE(node, nullptr);
    node->setPosition(300, 300);
    // Red and green say whether width and height reach 400, blue whether a second has passed. At
    // first the node is wide enough but not high enough, and it is young.
    EXPECT_EQ(pixelAt({300, 300}), (Color{255, 0, 0}));
    node->setSize({100, 500});
    advance(1.1f);
    // At 100x500 and 1.1 seconds all three answers are reversed, so the shader got the new size as
    // well as the time.
    EXPECT_EQ(pixelAt({300, 300}), (Color{0, 255, 255}));
}

} // namespace
} // namespace test
