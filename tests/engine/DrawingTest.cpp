/*
 * Checks drawing by building small scenes and comparing single pixels. The fixture saves a picture
 * with four differently coloured quarters, so a turn, a flip, a crop or a wrong order shows as
 * another colour at a known point. Scene positions count y upwards, whereas the rows of an image
 * run downwards. A few tests look at the renderer's batches and vertices instead, to see how much
 * work a picture took. Error lines that a test provokes are taken from the inherited log.
 */
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Armature.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LineSegment.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Particles.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/ShadedNode.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public test::EngineTest {
protected:
    /// "quarters.png", 40x40: red and green above, blue and white below.
    void SetUp() override
    {
        EngineTest::SetUp();
        Image image(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x)
                image.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
        }
        image.savePng(package / "quarters.png");
    }

    // The scene keeps the node, so the returned pointer is good while the node stays there. At the
    // default position a centred sprite of 40x40 covers 80 to 120 on both axes.
    template <class T>
    T* show(const Ref<T>& node, Vec2 position = {100, 100})
    {
        node->setPosition(position);
        return scene().addChild(node);
    }
};

TEST_F(Drawing, SpritesAreCentredUprightAndTurnClockwise)
{
    Sprite* sprite = show(Sprite::create("quarters.png"));
    EXPECT_EQ(pixelAt({90, 110}), kRed);
    EXPECT_EQ(pixelAt({90, 90}), kBlue);
    sprite->setRotation(90);
    // A quarter turn clockwise takes the red quarter from the upper left to the upper right.
    EXPECT_EQ(pixelAt({110, 110}), kRed);
    sprite->setRotation(0);
    sprite->setFlippedY(true);
    EXPECT_EQ(pixelAt({90, 90}), kRed);
    sprite->setGrey(true);
    // Grey follows the usual luma weights, in which red has 0.299: 0.299 * 255 is about 76.
    EXPECT_EQ(pixelAt({90, 90}), (Color{76, 76, 76}));

    sprite->setSize({400, 400});
    // The box now runs from -100 to 300, while the picture keeps its 40 pixels and no longer
    // covers the middle.
    EXPECT_EQ(pixelAt({100, 100}), kBlack) << "a size does not stretch the picture";
}

TEST_F(Drawing, ThingsSideBySideShareDrawCallsButThoseThatOverlapKeepTheirOrder)
{
    const auto showTile = [this](Vec2 position) {
        show(Sprite::create("quarters.png"), position);
        show(ColorLayer::create(kBlue, {20, 20}), position);
    };
    showTile({100, 100});
    showTile({1000, 100});
    showTile({100, 600});
    EXPECT_EQ(pixelAt({1010, 110}), kBlue);
    // Six nodes were added, pictures and plain layers by turns. As the tiles do not touch one
    // another, the pictures can go into one call and the layers into a second without a visible
    // change.
    EXPECT_EQ(director().renderer().batches().size(), 2u);

    // This one covers 1000 to 1040 and so lies over the blue layer. Joining the earlier pictures
    // would put it underneath, and the pixel would stay blue.
    show(Sprite::create("quarters.png"), {1020, 100});
    EXPECT_EQ(pixelAt({1010, 110}), kRed);
}

TEST_F(Drawing, NothingIsDrawnUnderAnOpaqueBackdrop)
{
    show(Sprite::create("quarters.png"));
    ColorLayer* cover = show(ColorLayer::create(kBlue, visibleSize()), {0, 0});
    EXPECT_EQ(pixelAt({90, 110}), kBlue);
    // Four vertices are one quad, the cover's own; the sprite below it was left out.
    EXPECT_EQ(director().renderer().vertices().size(), 4u);

    cover->setOpacity(128);
    EXPECT_GT(pixelAt({90, 110}).r, 100) << "a veil";
    cover->setOpacity(255);
    // The cover now starts at x = 95, so the pixel at 90 is bare and the sprite has to be drawn
    // again.
    cover->setPosition(95, 0);
    EXPECT_EQ(pixelAt({90, 110}), kRed) << "a backdrop that slides";
}

TEST_F(Drawing, PreloadedPicturesAndThoseThatASheetHoldsAreNotReadAgain)
{
    writePicture("burst/big/1.png", 4, 4, kRed);
    package.write("quarters.plist", "<plist><dict><key>red</key><string>0 0 20 20</string></dict></plist>");
    ASSERT_TRUE(pictures().addSheet("quarters.plist"));
    pictures().removeAllTextures();
    // The sheet's frame still holds the texture after the removal, and asking by file name must
    // find that same object instead of loading a second one.
    EXPECT_EQ(pictures().texture("quarters.png").get(), pictures().frame("red")->texture.get());

    pictures().preloadFolder("burst");
    while (pictures().isLoading())
        test::advance(0);
    package.write("burst/big/1.png", "no picture");
    // The file no longer holds a picture, so this succeeds only if the preloaded texture is used.
    EXPECT_TRUE(pictures().texture("burst/big/1.png"));
}

TEST_F(Drawing, NegativeZIsBehindTheParentAndEqualZKeepsItsOrder)
{
    ColorLayer* parent = show(ColorLayer::create(kRed, {50, 50}), {0, 0});
    parent->addChild(ColorLayer::create(kGreen, {100, 100}), -1);
    parent->addChild(ColorLayer::create(kWhite, {20, 20}), 1);
    parent->addChild(ColorLayer::create(kBlue, {10, 10}), 1);
    EXPECT_EQ(pixelAt({70, 70}), kGreen);
    EXPECT_EQ(pixelAt({30, 30}), kRed);
    // White and blue share z 1 and both cover this point; the one added later is on top.
    EXPECT_EQ(pixelAt({5, 5}), kBlue);

    // Without cascading, opacity hides the parent alone and the green child shows through. With it
    // the children vanish as well.
    parent->setOpacity(0);
    EXPECT_EQ(pixelAt({30, 30}), kGreen);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(pixelAt({30, 30}), kBlack);
}

TEST_F(Drawing, SheetFramesKeepTheirPlaceAndOutliveTheCache)
{
    package.write("quarters.plist", "<plist><dict><key>green</key><string>20 0 20 20 80 0 100 100</string>"
                                    "<key>bad</key><string>1 2</string></dict></plist>");
    ASSERT_TRUE(pictures().addSheet("quarters.plist"));
    EXPECT_EQ(log.takeErrors("broken frame bad"), 1);
    Sprite* sprite = show(Sprite::create("green"));
    // The sprite must hold on to its frame and texture by itself, as the cache has now let go of
    // them.
    pictures().clear();
    EXPECT_EQ(sprite->size(), Size(100, 100));
    // The box of 100x100 spans 50 to 150. The cropped picture lies 80 from its left edge and at
    // its top, so it fills 130 to 150 on both axes and leaves the middle empty.
    EXPECT_EQ(pixelAt({140, 140}), kGreen);
    EXPECT_EQ(pixelAt({100, 100}), kBlack);
}

TEST_F(Drawing, MissingAndBrokenPicturesGiveNull)
{
    package.write("broken.png", "not a picture");
    EXPECT_FALSE(Sprite::create("broken.png"));
    EXPECT_FALSE(Sprite::create("absent.png"));
    EXPECT_EQ(log.takeErrors("broken picture broken.png"), 1);
    EXPECT_EQ(log.takeErrors("missing file"), 1);
}

TEST_F(Drawing, SpritesOfOneTextureAreOneCall)
{
    // Neighbours are 4 apart and overlap, and each has its own colour. Neither may split the
    // batch.
    for (int i = 0; i < 300; ++i)
        show(Sprite::create("quarters.png"), Vec2(i * 4, 100))->setColor({255, static_cast<std::uint8_t>(i), 0});
    director().collect();
    ASSERT_EQ(director().renderer().batches().size(), 1u);
    EXPECT_EQ(director().renderer().batches()[0].quadCount, 300u);
}

TEST_F(Drawing, ANineSliceKeepsItsCorners)
{
    NineSlice* slice = show(NineSlice::create("quarters.png", {200, 200}));
    // The insets are 22 at the left and bottom and 2 elsewhere. The stretched middle is therefore
    // cut from green alone, the left edge is red at x = 10, and the lower left corner keeps its
    // blue unstretched.
    slice->setInsets(Insets{22, 2, 2, 22});
    EXPECT_EQ(pixelAt({10, 10}), kBlue);
    EXPECT_EQ(pixelAt({10, 100}), kRed);
    EXPECT_EQ(pixelAt({40, 40}), kGreen);
}

TEST_F(Drawing, ClippingNestsAndEndsWithItsNode)
{
    ClippingNode* outer = show(ClippingNode::create(ColorLayer::create(kWhite, {100, 50})), {0, 0});
    outer->addChild(ClippingNode::create(ColorLayer::create(kWhite, {50, 100})))->addChild(ColorLayer::create(kRed));
    outer->addChild(ColorLayer::create(kGreen), -1);
    show(ColorLayer::create(kBlue, {10, 10}), {200, 200});
    // The stencils are 100x50 and 50x100, so red is left with their common 50x50. Green obeys only
    // the outer one, and (25, 75) lies in the inner one alone. Blue comes afterwards and must not
    // be clipped at all.
    EXPECT_EQ(pixelAt({25, 25}), kRed);
    EXPECT_EQ(pixelAt({75, 25}), kGreen);
    EXPECT_EQ(pixelAt({25, 75}), kBlack);
    EXPECT_EQ(pixelAt({205, 205}), kBlue);
}

TEST_F(Drawing, RadialProgressSweepsClockwiseFromTheTop)
{
    show(RadialProgress::create("quarters.png"))->run(act::progress(1, 0, 125));
    // Half of 125 is 62.5 percent, or 225 degrees. Seen from the centre, (96, 85) lies at about
    // 195 degrees and shows, while (85, 96) lies at about 255 and does not.
    test::advance(0.5f);
    EXPECT_EQ(pixelAt({110, 110}), kGreen);
    EXPECT_EQ(pixelAt({110, 90}), kWhite);
    EXPECT_EQ(pixelAt({96, 85}), kBlue);
    EXPECT_EQ(pixelAt({85, 96}), kBlack);
    EXPECT_EQ(pixelAt({90, 110}), kBlack);
}

TEST_F(Drawing, CharacterMapsAndLines)
{
    show(CharMapLabel::create("2x1", "quarters.png", {20, 20}, '0'));
    show(LineSegment::create({0, 0}, {100, 100}, 3, kRed), {300, 300});
    // Cells are numbered from '0' along the rows: 2 is the blue one and 1 the green one. There is
    // no cell for x, which leaves a gap as wide as a character, so the label spans 70 to 130.
    EXPECT_EQ(pixelAt({80, 100}), kBlue);
    EXPECT_EQ(pixelAt({100, 100}), kBlack);
    EXPECT_EQ(pixelAt({120, 100}), kGreen);
    EXPECT_EQ(pixelAt({350, 350}), kRed);
    // Ten above the line is about 7 away from it at a right angle, well outside a width of 3.
    EXPECT_EQ(pixelAt({350, 360}), kBlack);
}

TEST_F(Drawing, LabelsMeasureWrapAndShrink)
{
    const Ref<Label> label = Label::create("", 20);
    EXPECT_EQ(label->size(), Size());
    label->setText("one two three");
    const Size line = label->size();
    // One less than the full line forces a single break, which puts "three" alone on the second
    // line.
    label->setDimensions({line.width - 1, 0});
    EXPECT_EQ(label->height(), 2 * line.height);
    EXPECT_FLOAT_EQ(label->endOfText().x, textWidth("three", 20));

    // Six characters: a broken byte, four whole ones and a sequence cut short. A width of 1 fits
    // none of them, so each gets its own line.
    label->setText("\xff捕鱼游戏\xe6");
    label->setDimensions({1, 0});
    EXPECT_EQ(label->height(), 6 * line.height) << "every line takes at least one character";

    label->setDimensions({});
    label->setMaxWidth(50);
    EXPECT_EQ(label->width(), 50);
    show(label);
    director().capture();
}

TEST_F(Drawing, AnOutlineSurroundsItsGlyph)
{
    Label* label = show(Label::create("I", 100));
    label->setColor(kGreen);
    label->setOutline(kRed, 8);
    EXPECT_EQ(pixelAt({100, 100}), kGreen);
    for (const Vec2 beside : {Vec2(89, 100), Vec2(110, 100), Vec2(100, 138), Vec2(100, 60)})
        EXPECT_EQ(pixelAt(beside), kRed) << beside.x << " " << beside.y;

    Label* sample = show(Label::create("Jolly jumping fish, 1,250 coins! 捕鱼达到 Åg", 28), {640, 360});
    sample->setOutline(kBlue, 2);
    test::screenshot("engine-text");
}

TEST_F(Drawing, ParticlesAreLimitedAndRunOut)
{
    package.write("burst.plist",
                  "<plist><dict><key>picture</key><string>quarters.png</string><key>count</key><string>5</string>"
                  "<key>rate</key><string>100</string><key>duration</key><string>0.5</string></dict></plist>");
    Particles* burst = show(Particles::create("burst.plist"));
    test::advance(0.4f);
    // At 100 a second, 0.4 seconds would give 40 particles; the count of 5 is the limit.
    EXPECT_EQ(burst->particleCount(), 5u);
    EXPECT_EQ(pixelAt({90, 110}), kRed);
    // The clock is now at 1.6. Emission ended at 0.5, and the last particles have lived out their
    // time since.
    test::advance(1.2f);
    EXPECT_EQ(burst->particleCount(), 0u);
}

TEST_F(Drawing, AnArmatureMovesItsBonesBetweenKeys)
{
    package.write(
        "crab.json",
        R"({"name": "crab", "bones": [{"name": "body"}, {"name": "claw", "parent": "body", "picture": "quarters.png"}],
        "movements": {"walk": {"keys": {"body": [[0, 0, 0, 0, 1, 1], [1, 200, 0, 0, 1, 1]]}}}})");
    ASSERT_TRUE(Armature::load("crab.json"));
    Armature* crab = show(Armature::create("crab"));
    // Unloading stops new armatures from being made, but the existing crab must go on playing from
    // the data it holds.
    Armature::unload("crab.json");
    EXPECT_FALSE(Armature::create("crab"));
    EXPECT_FALSE(crab->play("swim"));
    ASSERT_TRUE(crab->play("walk"));
    test::advance(0.5f);
    // Halfway between the keys the body has moved 100 to the right, and the claw follows its
    // parent. The picture is then centred at (200, 100), with this point in its red quarter.
    EXPECT_EQ(pixelAt({190, 110}), kRed);

    package.write("lame.json", R"({"name": "lame", "bones": [{"name": "claw", "parent": "body"}]})");
    EXPECT_FALSE(Armature::load("lame.json"));
    EXPECT_EQ(log.takeErrors("there is no bone body"), 1);
}

TEST_F(Drawing, ANodeDrawsWithItsOwnProgram)
{
    package.write("a.vert", "attribute vec4 a_position; void main() { gl_Position = a_position; }");
    package.write("a.frag", "uniform lowp float green; void main() { gl_FragColor = vec4(0.0, green, 0.0, 1.0); }");
    ShadedNode* node = show(makeRef<ShadedNode>());
    package.write("broken.vert", "void main() {");
    // A failed load must leave the node fit for another try, which follows below.
    EXPECT_FALSE(node->loadProgram("broken.vert", "a.frag"));
    EXPECT_EQ(log.takeErrors("does not compile"), 1);
    ASSERT_TRUE(node->loadProgram("a.vert", "a.frag"));
    node->setSize({50, 50});
    // A uniform that was never set is zero, so the pixel would be black without this.
    node->setUniform("green", 1);
    EXPECT_EQ(pixelAt({120, 120}), kGreen);
}

} // namespace
} // namespace engine
