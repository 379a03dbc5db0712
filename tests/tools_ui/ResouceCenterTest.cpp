/*
 * Checks the resource centre against a small XML config and a picture sheet written for each test.
 * Resources are asked for by their position in a section, and the width of the resulting sprite
 * tells which frame it shows. The tests cover failed loads, unknown ids, animation timing,
 * releasing a shared sheet and preloading.
 */
#include "game/tools/resourceCenter/ResouceCenter.h"

#include "engine/gfx/Pictures.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace tools {
namespace {

using engine::pictures;

// Ids count from 0 within a section. The "skipped" entry takes none, so sprite 0 is the whole
// sheet and sprite 1 is swim02.png. The last animation asks for four frames, but the sheet has
// three.
constexpr const char* kSections = R"(
  <uilayout><res resPath="module/UIPromptBox.json"/></uilayout>
  <animation>
    <res preResPath="swim" frameNum="3" delayPerUnit="100" loops="2" isPlist="1" plistFile="s.plist" bigPngFile="s.png"/>
    <res preResPath="swim" frameNum="3" delayPerUnit="100" loops="-1" isPlist="1" plistFile="s.plist" bigPngFile="s.png"/>
    <res preResPath="swim" frameNum="4" isPlist="1" plistFile="s.plist" bigPngFile="s.png"/>
  </animation>
  <sprite>
    <skipped resPath="absent.png"/>
    <res resPath="s.png"/>
    <anyName resPath="swim02.png" isPlist="true" plistFile="s.plist" bigPngFile="s.png"/>
  </sprite>
  <prePlistPng><res resPlistPath="s.plist" resBigPngPath="s.png"/></prePlistPng>)";

class Resources : public test::EngineTest {
protected:
    /// Frame n of the sheet is n wide.
    void SetUp() override
    {
        EngineTest::SetUp();
        writePicture("s.png", 8, 8, engine::kWhite);
        package.write("s.plist", R"(<plist><dict><key>swim01.png</key><string>0 0 1 8</string>
            <key>swim02.png</key><string>0 0 2 8</string><key>swim03.png</key><string>0 0 3 8</string></dict></plist>)");
    }

    // Passing an empty string leaves out the prePng section, which makes the load fail.
    bool load(const std::string& lastSection = R"(<prePng><res resPngPath="ui/badge.png"/></prePng>)")
    {
        package.write("resource.xml", "<config>" + std::string(kSections) + lastSection + "</config>");
        return m_center.loadResourceConfig("resource.xml");
    }

    ResouceCenter m_center;
};

TEST_F(Resources, AMissingSectionKeepsTheEarlierOnesAndUnknownIdsAreLogged)
{
    EXPECT_FALSE(load(""));
    EXPECT_EQ(log.takeErrors("Ele=nullptr"), 1);
    EXPECT_TRUE(m_center.createUILayout(0));
    EXPECT_EQ(m_center.createSprite(0)->width(), 8);
    EXPECT_EQ(m_center.createSprite(1)->width(), 2);

    for (const int id : {-1, 3}) {
        EXPECT_FALSE(m_center.createUILayout(id));
        EXPECT_FALSE(m_center.createSprite(id));
        EXPECT_FALSE(m_center.createAnimation(id));
        m_center.releaseSpriteCacheRes(id, true);
        m_center.releaseAnimationCacheRes(id, true);
        // One error for each of the five calls above.
        EXPECT_EQ(log.takeErrors("=false!!"), 5);
    }
}

TEST_F(Resources, AnimationsLoopFromTheirSecondFrame)
{
    ASSERT_TRUE(load());
    int ends = 0;
    auto* twice = scene().addChild(m_center.createAnimation(0, [&](engine::Sprite&) { ++ends; }));
    scene().addChild(m_center.createAnimation(1, [&](engine::Sprite&) { ends += 10; }));
    EXPECT_EQ(twice->width(), 1);
    // Frame 1 shows only until the animation steps. The loop is frames 2 and 3 at 0.1 second each,
    // so 0.25 falls on frame 2 of the second pass. Two passes end at 0.4, leaving frame 3 and one
    // callback; the endless animation would have added 10.
    test::advance(0.25f);
    EXPECT_EQ(std::pair(twice->width(), ends), std::pair(2.0f, 0));
    test::advance(2);
    EXPECT_EQ(std::pair(twice->width(), ends), std::pair(3.0f, 1));

    EXPECT_FALSE(m_center.createAnimation(2));
    EXPECT_EQ(log.takeErrors("spriteframe=nullptr") + log.takeErrors("swim04.png"), 2);
}

TEST_F(Resources, AReleasedSheetIsLoadedAgainByWhoeverSharesIt)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(m_center.createSprite(1) && m_center.createAnimation(0));
    // Sprite 1 and animation 0 use the same sheet, so releasing it for one drops the frames of
    // both.
    m_center.releaseSpriteCacheRes(1, true);
    EXPECT_FALSE(pictures().frame("swim01.png"));
    EXPECT_TRUE(m_center.createAnimation(0));

    m_center.releaseAllCacheResource();
    EXPECT_FALSE(pictures().frame("swim01.png"));
    EXPECT_TRUE(m_center.createSprite(1));
}

TEST_F(Resources, PreloadingCountsEachEntryOnce)
{
    ASSERT_TRUE(load());
    int total = -1, done = -1;
    m_center.startPreLoadResource(total, done, [&](int count) { done += count; });
    EXPECT_EQ(std::pair(total, done), std::pair(2, 0));
    // The callbacks arrive through update(), so the loop must keep calling it; a step of 0 moves
    // no animation time. The two entries are one sheet and one single picture.
    while (pictures().isLoading()) {
        engine::director().update(0);
        std::this_thread::yield();
    }
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(pictures().frame("swim03.png"));
}

} // namespace
} // namespace tools
