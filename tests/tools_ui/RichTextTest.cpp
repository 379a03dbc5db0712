/*
 * Checks how the rich text view breaks runs into lines, filters them by tag, scrolls and reports
 * clicks on links. Tests insert items, let one frame pass so that the view lays them out, and then
 * compare the labels among its direct children. Pictures are children too, but do not appear in
 * those text lists.
 */
#include "game/tools/ui/RichTextUI.h"

#include "engine/base/Utf8.h"
#include "tests/tools_ui/KitTest.h"

namespace {

using engine::Ref;
using test::tap;
using testing::ElementsAre;

constexpr float kFontSize = 28;

class RichText : public test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        m_view = scene().addChild(RichTextUI::create());
        m_view->setSize({400, 300});
        m_view->setPosition(100, 100);
    }

    // The item is returned after insertion so that a test can set its link fields before the next
    // layout.
    RichItemText& add(std::string text, int tag = 0, int indent = 0, bool indentFirstLine = false)
    {
        const auto item = RichItemText::create(tag, engine::kWhite, 255, text, kFontSize, indent, indentFirstLine);
        m_view->insertElement(item);
        return *item;
    }
    void addLines(int count)
    {
        for (int i = 1; i <= count; ++i) {
            // The break comes first, so that number 1 does not join whatever text is already
            // there.
            m_view->insertNewLine();
            add(std::to_string(i));
        }
    }
    std::vector<std::string> laidOut() const
    {
        test::advance(test::kFrame);
        return textsIn(*m_view);
    }

    RichTextUI* m_view = nullptr;
};

TEST_F(RichText, WordsStayWholeUnlessOneIsLongerThanAnIndentedLine)
{
    m_view->setKeepWordsWhole(true);
    add("A " + std::string(20, 'W') + " caught something", 0, 30);
    const auto parts = laidOut();
    ASSERT_GE(parts.size(), 3u);
    // The long word starts on a new line instead of filling up the one after "A ", and is cut only
    // because an indented line has just 400 - 30 = 370 to offer.
    EXPECT_EQ(parts[0], "A ");
    EXPECT_GT(parts[1].size(), 10u);
    EXPECT_THAT(parts.back(), testing::EndsWith("something"));
}

TEST_F(RichText, ALongRunWrapsBetweenCharactersWithinTheViewAndIndentsLaterLines)
{
    const std::string text = "WWWWWWWWWWWWWWWWiiiiiiiiiiiiiiiiiiiiiiiiiiiiii 捕鱼捕鱼捕鱼捕鱼捕鱼捕鱼捕鱼捕鱼";
    add(text, 0, 30);
    const auto parts = laidOut();
    ASSERT_GE(parts.size(), 3u);

    std::string joined;
    for (std::size_t line = 0; line < parts.size(); ++line) {
        // With one piece to a line, the pieces carry the tags 0, 10, 20 and so on.
        const engine::Rect bounds = m_view->child(10 * static_cast<int>(line))->bounds();
        EXPECT_EQ(bounds.x, line == 0 ? 0 : 30);
        EXPECT_LE(bounds.right(), 400);
        // A UTF-8 continuation byte has the form 10xxxxxx. A piece that began with one would mean
        // that a Chinese character was cut in two.
        EXPECT_NE(parts[line][0] & 0xc0, 0x80);
        joined += parts[line];
    }
    EXPECT_EQ(joined, text);
    EXPECT_NEAR(m_view->child(0)->bounds().top(), 298, 0.01) << "short content starts at the top";

    // Laying out again must replace the pieces, not add to them or indent the first line.
    m_view->formatText();
    EXPECT_EQ(textsIn(*m_view), parts);
    EXPECT_EQ(m_view->child(0)->position().x, 0);
}

TEST_F(RichText, AwkwardRunsMakeProgress)
{
    m_view->setSize({engine::textWidth("exact", kFontSize), 300});
    add("exact");
    EXPECT_THAT(laidOut(), ElementsAre("exact"));

    m_view->clearAll();
    m_view->setSize({1, 300});
    m_view->insertElement(RichItemImage::create(0, engine::kWhite, 255, "ui/badge.png"));
    add("");
    add("ab");
    add("stray \x80 byte");
    // In a view 1 wide a line still takes one character, or the wrapping would never end. The
    // empty run gives an empty label, and the run with the invalid byte gives none.
    EXPECT_THAT(laidOut(), ElementsAre("", "a", "b"));
}

TEST_F(RichText, TagsFilterAndOnlyTheLast200LinesShowFromTheBottom)
{
    add("always");
    add("three", 3);
    add("five", 5);
    m_view->showItemByTag(5);
    EXPECT_THAT(laidOut(), ElementsAre("always", "five"));

    addLines(250);
    const auto lines = laidOut();
    ASSERT_EQ(lines.size(), 200u);
    // The numbered lines have tag 0, which passes the filter. Of 1 to 250, the last 200 begin at
    // 250 - 200 + 1 = 51.
    EXPECT_EQ(lines.front(), "51");
    EXPECT_NEAR(m_view->children().back()->worldPosition().y, 100, 0.01);
}

TEST_F(RichText, ALinkTakesAClickOnlyWhereItIsVisibleAndUncovered)
{
    std::vector<std::string> clicks;
    m_view->addEventListenerRichText(
        [&](RichTextUI& view, RichTextEventType) { clicks.push_back(view.m_strLinkText + view.m_strLinkData); });
    RichItemText& name = add("Marina");
    name.m_linkLineWidth = 1;
    name.m_linkColor = {255, 255, 0};
    name.m_linkData = "#7";
    add(": that golden shark paid me 120 times my bet ");
    m_view->insertElement(RichItemCustom::create(0, engine::kWhite, 255, engine::Sprite::create("ui/glyph/star.png")));
    m_view->setBackground("ui/well.png");
    laidOut();
    test::screenshot("rich-text");

    tap(*m_view->child(1));
    tap(*m_view->child(0));
    EXPECT_THAT(clicks, ElementsAre("Marina#7"));

    m_view->setVisible(false);
    tap(*m_view->child(0));
    m_view->setVisible(true);

    engine::Panel* dialog = scene().addChild(engine::Panel::create(scene().size()));
    dialog->setTouchEnabled(true);
    tap(*m_view->child(0));
    dialog->removeFromParent();

    // Ten more lines push the link out of view, so the tap on it must miss. After jumpToStart() it
    // is visible again, but a press that moves 20 up is a drag, so the count stays at one.
    addLines(10);
    laidOut();
    tap(*m_view->child(0));
    m_view->jumpToStart();
    const engine::Vec2 link = m_view->child(0)->localToWorld({5, 5});
    test::drag(link, link + engine::Vec2(0, 20));
    EXPECT_EQ(clicks.size(), 1u);
}

} // namespace
