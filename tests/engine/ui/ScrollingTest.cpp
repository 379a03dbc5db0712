/*
 * Sends taps, drags and wheel turns to a list and a page view and checks offsets, reported events
 * and which rows were clicked. Rows note their tags in m_clicked, so one comparison shows both
 * what a touch reached and that nothing else was hit. Gliding and page turns need time, so the
 * tests advance the clock between a gesture and its check.
 */
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::advance;
using test::drag;
using test::tap;
using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};

class Scrolling : public test::EngineTest {
protected:
    /// A red panel that notes its tag when clicked.
    Ref<Panel> row(int tag, Size size = {200, 100})
    {
        Ref<Panel> panel = Panel::create(size);
        panel->setTag(tag);
        panel->setBackgroundColor(kRed);
        panel->onClick([this, tag] { m_clicked.push_back(tag); });
        return panel;
    }

    /// From (0, 0) to (200, 300), with ten rows.
    ListView* showList()
    {
        // Row 0 is at the top and y grows upwards: without scrolling, y from 200 to 300 shows row
        // 0 and y from 0 to 100 shows row 2. The offset ends at 10 * 100 - 300 = 700.
        ListView* list = scene().addChild(ListView::create({200, 300}));
        for (int tag = 0; tag < 10; ++tag)
            list->addChild(row(tag));
        return list;
    }

    std::vector<int> m_clicked;
};

TEST_F(Scrolling, ChildrenAreTheInnerItemsAndAreCutToTheView)
{
    ListView* list = showList();
    list->removeChild(0);
    EXPECT_EQ(list->children().size(), 9u);
    EXPECT_EQ(list->child(1)->parent(), &list->inner());

    tap({100, 250});
    list->jumpToEnd();
    // Nine rows are left, so the end is at 900 - 300 = 600.
    EXPECT_EQ(list->scrollOffset(), 600);
    tap({100, 50});
    // Above the view. Row 6 would lie here if the list did not cut off what it shows.
    tap({100, 350});
    EXPECT_THAT(m_clicked, ElementsAre(1, 9));
    EXPECT_THAT((std::array{pixelAt({100, 295}), pixelAt({100, 305})}), ElementsAre(kRed, kBlack));

    list->removeAllChildren();
    list->layOut();
    EXPECT_EQ(list->scrollOffset(), 0);
}

TEST_F(Scrolling, AHorizontalListPlacesItemsByTheirScaledSizeWhateverTheirAnchor)
{
    ListView* list = scene().addChild(ListView::create({200, 300}, Direction::Horizontal));
    list->setSpacing(10);
    list->addChild(row(0));
    Node* small = list->addChild(row(1));
    small->setScale(0.5);
    small->setAnchor({1, 1});
    list->layOut();
    // The first row takes 200 and the spacing 10, so this one starts at x = 210. At half scale it
    // is 100 x 50, centred in the height: (300 - 50) / 2 = 125.
    EXPECT_EQ(small->bounds(), Rect(210, 125, 100, 50));
    EXPECT_EQ(list->innerSize(), Size(310, 300));
}

TEST_F(Scrolling, ADragFromARowScrollsAndGlidesInsteadOfClicking)
{
    ListView* list = showList();
    // Few enough units to count as a click still, on row 2.
    drag({100, 50}, {103, 55});
    EXPECT_THAT(m_clicked, ElementsAre(2)) << "a shaky click";

    drag({100, 50}, {100, 150});
    EXPECT_NEAR(list->scrollOffset(), 100, 0.01);
    advance(3);
    const float rest = list->scrollOffset();
    EXPECT_GT(rest, 200);
    advance(1);
    EXPECT_EQ(list->scrollOffset(), rest);
    EXPECT_THAT(m_clicked, ElementsAre(2));

    // A finger that rests before it lifts flings nothing, and its row may be replaced under it.
    input().touchBegan({100, 50});
    input().touchMoved({100, 80});
    list->removeAllChildren();
    // As tall as the ten rows together, so the range of the offset stays at 700 and the drag can
    // go on.
    list->addChild(row(0, {200, 1000}));
    input().touchMoved({100, 100});
    // The pause lets the speed of the finger die away. What remains is the distance moved, 30 + 20
    // = 50.
    advance(0.5);
    input().touchEnded({100, 100});
    advance(1);
    EXPECT_NEAR(list->scrollOffset(), rest + 50, 0.01);
}

TEST_F(Scrolling, EachGestureReportsAnEndOnceAndJumpsReportNothing)
{
    std::vector<ScrollEvent> ends;
    ListView* list = showList();
    list->onScroll([&](ScrollEvent event) {
        if (event != ScrollEvent::Scrolled)
            ends.push_back(event);
    });
    list->jumpToEnd();
    list->setScrollOffset(650);
    // Only 50 are left from 650 to the end, and the drag asks for 200. The end must be reported
    // once all the same, not again as the list settles.
    drag({100, 50}, {100, 250});
    advance(1);
    input().wheelTurned({100, 100}, 50);
    EXPECT_THAT(ends, ElementsAre(ScrollEvent::ReachedEnd, ScrollEvent::ReachedStart));

    // Lies over the lower part of the list and takes the wheel there.
    scene().addChild(row(99));
    input().wheelTurned({100, 50}, -1);
    EXPECT_EQ(list->scrollOffset(), 0) << "covered";
}

TEST_F(Scrolling, ASwipeTurnsOnePageAndPlainChildrenStay)
{
    std::vector<int> turns;
    PageView* pages = scene().addChild(PageView::create({400, 300}));
    pages->addPage(showList());
    pages->addPage(row(20, {400, 300}));
    // A child added this way is no page: it is left out of the page count and keeps its place when
    // pages turn.
    Node* arrow = pages->addChild(row(30, {20, 20}));
    pages->onPageTurned([&](int index) { turns.push_back(index); });
    EXPECT_EQ(pages->pageCount(), 2);

    const auto swipe = [](Vec2 from, Vec2 to) {
        drag(from, to);
        advance(1);
    };
    swipe({150, 50}, {140, 200});
    EXPECT_TRUE(turns.empty()) << "the list on the page takes an upward drag";
    swipe({150, 150}, {130, 150});
    swipe({150, 150}, {30, 150});
    swipe({350, 150}, {30, 150});
    pages->scrollToPage(2);
    // The 20 to the left are too few, so page 0 comes back and is reported. The 120 turn to page
    // 1. The last swipe finds no further page and reports 1 again, and the jump to the absent page
    // 2 reports nothing.
    EXPECT_THAT(turns, ElementsAre(0, 1, 1));

    tap({100, 100});
    tap(*arrow);
    EXPECT_THAT(m_clicked, ElementsAre(20, 30));
}

} // namespace
} // namespace engine
