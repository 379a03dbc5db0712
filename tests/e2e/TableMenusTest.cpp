/*
 * Plays through a table's menus the way a player does: the guide of the first visit, a task from
 * its progress text to its reward card, and the item buttons from tap to expiry. Tests that need
 * special rules set them before taking a seat. They then find nodes by a path of tags, tap them
 * and compare the texts or children the nodes show. Waits let the game run until a node, a text or
 * a state is there.
 */
#include "game/games/fish/view/NoviceGuidLayer.h"
#include "game/games/fish/view/UIAutoFireBox.h"
#include "game/games/fish/view/UILuckyDraw.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/games/fish/view/UITaskDialog.h"
#include "tests/e2e/harness/TableTest.h"

namespace e2e {
namespace {

using namespace fish;
using testing::Contains;
using testing::ElementsAre;
using Menu = UIMenuLayer;
using TableMenusTest = TableTest;

constexpr int kMenu = scene_tag::kMenuLayer;

TEST_F(TableMenusTest, TheGuideGreetsOnlyTheFirstTable)
{
    chooseRoom();
    waitForTable();
    screenshot("table-first-visit");
    tap(waitFor<NoviceGuidLayer>().child(NoviceGuidLayer::kCloseTag));
    EXPECT_EQ(shown<NoviceGuidLayer>(), nullptr);

    leaveTable();
    chooseRoom();
    waitForTable();
    EXPECT_EQ(shown<NoviceGuidLayer>(), nullptr);
}

TEST_F(TableMenusTest, AFinishedTaskPaysOnTheCardTaken)
{
    constexpr int kTurtle = 9;
    rules.tasks = {{"Turtle", "Catch one.", {{kTurtle, 1}}}};
    rules.taskCards = {
        {server::goods::Gold, 3}, {server::goods::Gold, 30}, {server::goods::Gold, 300}, {server::goods::Gold, 3000}};
    sitDown();
    const engine::Node* taskButton = tagged({kMenu, Menu::kRightBar, Menu::kTasks});
    tap(taskButton);
    // None of the one turtle the task needs has been caught yet, so the dialog must read 0 of 1.
    EXPECT_THAT(shownTexts(&waitFor<UITaskDialog>()), Contains("0/1"));
    runFor(3);

    catchFish(spawn(kTurtle));
    runFor(5);
    // A child on the button is the sign that a reward waits. It must be gone again once a card has
    // been taken.
    EXPECT_FALSE(taskButton->children().empty());
    const std::int64_t before = gold();
    tap(taskButton);
    const engine::Node* layout = waitFor<UILuckyDraw>().child(UILuckyDraw::kLayout);
    const engine::Node* card = layout->child(UILuckyDraw::kCardTags[2]);
    tap(card);
    // The text is compared with the rise in gold, so the check holds whichever of the four amounts
    // lies under the tapped card.
    EXPECT_THAT(shownTexts(card), ElementsAre("/" + std::to_string(gold() - before)));
    EXPECT_TRUE(taskButton->children().empty());
    expectGoldAsOnServer();
    screenshot("table-task-paid");
}

TEST_F(TableMenusTest, ItemsAreUsedFromTheirButtons)
{
    rules.lockBulletTime = std::chrono::seconds(4);
    sitDown();
    const engine::Node* lock = tagged({kMenu, Menu::kLockButton});
    EXPECT_THAT(shownTexts(lock), ElementsAre("5"));
    tap(lock);
    // One of the five items is spent by the tap. The ring appears with it and lasts as long as the
    // lock time set above.
    EXPECT_THAT(shownTexts(lock), ElementsAre("4"));
    EXPECT_NE(lock->child(Menu::kLockRing), nullptr);

    tap(tagged({kMenu, Menu::kLeftBar, Menu::kLeftPop}));
    runFor(0.4f);
    const engine::Node* autoFire = tagged({kMenu, Menu::kLeftBar, Menu::kLeftPanel, Menu::kAutoFire});
    tap(autoFire);
    waitForText("04:59");
    EXPECT_THAT(shownTexts(autoFire), ElementsAre("4"));
    screenshot("table-items-in-use");
    // The lock time of four seconds is short enough for the ring to vanish while the test waits,
    // with auto-fire still running.
    waitUntil([&] { return !lock->child(Menu::kLockRing); });

    tap(tagged({kMenu, Menu::kAutoFireBox, UIAutoFireBox::kLayout, UIAutoFireBox::kStopButton}));
    tapOk();
    waitUntil([] { return !shown<UIAutoFireBox>(); }, 2);
}

} // namespace
} // namespace e2e
