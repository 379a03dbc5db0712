/*
 * Checks the scrolling notice bar: the order and number of runs, when the bar hides, and which
 * tags in a text turn into pictures. Tests queue notices, advance the clock and look at the line
 * currently running, which is the first child of the background inside the clip.
 */
#include "game/tools/ui/RaceMessage.h"

#include "tests/tools_ui/KitTest.h"

namespace tools::ui {
namespace {

using test::advance;
using testing::ElementsAre;

const EmojiList kEmojis = {{1001, "ui/glyph/star.png"}, {1002, "ui/glyph/heart.png"}, {2005, "absent.png"}};

class NoticeBar : public test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        m_bar = scene().addChild(RaceMessage::create("tools/notice.png", "tools/notice.png", kEmojis));
        m_bar->setPosition(centre());
    }

    engine::Node& clip() const { return *m_bar->child(RaceMessage::kClipTag); }
    engine::Node* running() const
    {
        const auto& lines = clip().child(RaceMessage::kBackgroundTag)->children();
        return lines.empty() ? nullptr : lines[0].get();
    }

    RaceMessage* m_bar = nullptr;
};

TEST_F(NoticeBar, NoticesRunInOrderAsOftenAsAskedAndTheBarHidesAfterwards)
{
    m_bar->setNoMsgEnsconce(true);
    EXPECT_FALSE(clip().isVisible());
    m_bar->addRaceMessage({{{"a", engine::kWhite}}, 3});
    m_bar->addRaceMessage({{{"b", engine::kWhite}}, INT32_MIN});
    EXPECT_TRUE(clip().isVisible());

    std::string shown;
    // Each step lasts (7 + 1280) / 120 = 10.725 seconds, one run, so a run is sampled once. Three
    // runs of "a" and one of "b" give "aaab": even a count of INT32_MIN runs once.
    for (advance(1); running(); advance((7 + 2 * 640) / 120.0f))
        shown += textsIn(*running())[0];
    EXPECT_EQ(shown, "aaab");
    EXPECT_FALSE(clip().isVisible());
}

TEST_F(NoticeBar, ALongNoticeRunsToItsEnd)
{
    m_bar->addRaceMessage({{{std::string(150, 'W'), engine::kWhite}}});
    // Holds a Ref so that the line can still be measured after it has left the bar.
    const engine::Ref<engine::Node> line = running();
    while (running())
        advance(1);
    EXPECT_LE(line->bounds().right(), 0.01f);
}

TEST_F(NoticeBar, OnlyTagsThatNameAnEntryBecomeFaces)
{
    // 1004 and 2000 are within the ids' range, but their positions are not in the list.
    const std::string unknown = "<e>0999<e>1004<e>2000<e>9001<e>10x1<e>100";
    m_bar->addRaceMessage({{{"Marina: ", {255, 228, 92}}, {"nice<e>1002<e><e>1001" + unknown, engine::kWhite}}});
    // The first of two adjacent <e> has no digits after it and stays text. Four labels and the
    // faces 1002 and 1001 make the six children.
    EXPECT_THAT(textsIn(*running()), ElementsAre("Marina: ", "nice", "<e>", unknown));
    EXPECT_EQ(running()->children().size(), 6u);
    advance(4.5f);
    test::screenshot("notice-bar");
}

} // namespace
} // namespace tools::ui
