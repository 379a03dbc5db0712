/*
 * Makes the sprite helpers show real pictures and reads the result off the scene. Each picture
 * written to disk has its own width, so after time is advanced by hand the width of a sprite tells
 * which picture it shows. The same pictures go through CreateAnimation by path and through one
 * strip shared by two sprites. The last test measures the veil by reading pixels back.
 */
#include "game/tools/NodeFunc.h"

#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace tools;
using NodeFuncTest = test::EngineTest;

TEST_F(NodeFuncTest, AnAnimationLoopsWithoutItsFirstPictureAndThenCallsBack)
{
    for (const int number : {1, 2, 3})
        writePicture("test/spin" + std::to_string(number) + ".png", 10 * number, 10, kWhite);
    int ends = 0;
    const auto onEnd = [&](Sprite*) { ++ends; };
    // Three pictures, one second each, two rounds; the endless animation added next shares onEnd
    // and must never raise the count.
    const Sprite* sprite = scene().addChild(CreateAnimation("test/spin", 3, 1, 2, onEnd, PictureSource::Files));
    scene().addChild(CreateAnimation("test/spin", 3, 1, kLoopForever, onEnd, PictureSource::Files));

    std::vector<float> widths{sprite->width()};
    for (const float seconds : {0.5f, 1.0f, 1.0f, 1.0f}) {
        test::advance(seconds);
        widths.push_back(sprite->width());
    }
    // The samples fall at 0.5, 1.5, 2.5 and 3.5 seconds, in the middle of each step; width 10 is
    // seen only before time moves.
    EXPECT_EQ(widths, (std::vector<float>{10, 20, 30, 20, 30}));
    EXPECT_EQ(ends, 0);
    test::advance(5);
    EXPECT_EQ(ends, 1);

    scene().addChild(CreateAnimation("test/spin", 1, 1, 1, onEnd, PictureSource::Files));
    test::advance(test::kFrame);
    EXPECT_EQ(ends, 2);

    log.allow("test/spin4.png");
    // Picture 4 was never written, and one missing picture means no sprite at all, not a shorter
    // animation.
    EXPECT_FALSE(CreateAnimation("test/spin", 4, 1, 1, {}, PictureSource::Files));
    EXPECT_EQ(log.takeErrors("spriteframe=nullptr"), 1);
    EXPECT_FALSE(CreateAnimation("test/spin", 3, 1, 1, {}, PictureSource::FrameCache));
    EXPECT_EQ(log.takeErrors("node=nullptr"), 1);
}

TEST_F(NodeFuncTest, OneStripPlaysOnSpritesThatStartAtDifferentTimes)
{
    for (const int number : {1, 2, 3})
        writePicture("test/spin" + std::to_string(number) + ".png", 10 * number, 10, kWhite);
    const std::optional<FrameStrip> strip = LoadFrameStrip("test/spin", 3, 1, PictureSource::Files);
    ASSERT_TRUE(strip);
    int ends = 0;
    const auto onEnd = [&](Sprite*) { ++ends; };
    const Sprite* first = scene().addChild(CreateAnimation(*strip, 1, onEnd));
    test::advance(0.5f);
    const Sprite* second = scene().addChild(CreateAnimation(*strip, 1, onEnd));
    // The strip holds no playing position: half a second apart, the two sprites show pictures 2
    // and 1.
    EXPECT_EQ(first->width(), 20);
    EXPECT_EQ(second->width(), 10);
    test::advance(0.75f);
    EXPECT_EQ(first->width(), 30);
    EXPECT_EQ(second->width(), 20);
    test::advance(2);
    EXPECT_EQ(ends, 2);

    log.allow("test/spin4.png");
    EXPECT_FALSE(LoadFrameStrip("test/spin", 4, 1, PictureSource::Files));
    EXPECT_EQ(log.takeErrors("spriteframe=nullptr"), 1);
}

TEST_F(NodeFuncTest, TheVeilDimsTheScreenToItsCorners)
{
    scene().addChild(Sprite::createSolid(visibleSize() * 4));
    scene().addChild(CreateGreyBgSprite());
    // Black at opacity 180 over 255 leaves 75.
    EXPECT_NEAR(pixelAt({1, 1}).r, 255 - 180, 2);
    EXPECT_NEAR(pixelAt({visibleSize().width - 2, visibleSize().height - 2}).r, 255 - 180, 2);
}

} // namespace
