/*
 * Plays through the menus of the fish table by tapping nodes that are found by their tags, or by
 * calling the menu layer as the game would. The results are read from three places: the commands
 * collected in posted, the texts below a node, and the shots that reached the sea. Since menus
 * slide and fade, a test lets time pass between a tap and its check. A command is collected only
 * after listenTo has been called for it.
 */
#include "engine/base/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"
#include "game/app/Notifications.h"
#include "game/commonView/SceneViewManage.h"
#include "game/games/fish/view/NoviceGuidLayer.h"
#include "game/games/fish/view/UIAutoFireBox.h"
#include "game/games/fish/view/UILuckyDraw.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/tools/ui/ConfirmBox.h"
#include "tests/table_view/TableViewTest.h"

namespace test {
namespace {

using namespace engine;
using namespace fish;
using testing::ElementsAre;
using testing::IsEmpty;
using Menu = UIMenuLayer;
using Tags = std::vector<int>;

// The most that can be won of each prize. The first card, for instance, shows the gold as a range
// from 1 to 3000.
const S_ShowTaskAwardData kRanges{
    {{enItemsType_gold, 3000}, {enItemsType_lightCannon, 2}, {enItemsType_voucher, 5}, {enItemsType_phoneCard, 2}}};

/// The texts and figures below a node, in drawing order.
std::vector<std::string> textsIn(const Node& root)
{
    std::vector<std::string> texts;
    if (const auto* label = dynamic_cast<const Label*>(&root))
        texts.push_back(label->text());
    if (const auto* figures = dynamic_cast<const CharMapLabel*>(&root))
        texts.push_back(figures->text());
    // A node's own text comes before those of its children, and children follow in their order,
    // which the expected lists rely on.
    for (const Ref<Node>& child : root.children()) {
        for (std::string& text : textsIn(*child))
            texts.push_back(std::move(text));
    }
    return texts;
}

class Menus : public TableViewTest {
protected:
    static Menu& menu() { return *tableView().menuLayer(); }
    /// The node at the end of a path of tags from the menu layer.
    static Node& at(const Tags& path)
    {
        Node* node = &menu();
        for (const int tag : path) {
            // Throwing on a missing child fails the test with the tag in the message, where a null
            // reference would crash the whole run.
            if (node = node->child(tag); !node)
                throw std::runtime_error("no child " + std::to_string(tag));
        }
        return *node;
    }
    static Node& card(int index) { return at({Menu::kLuckyDraw, UILuckyDraw::kLayout, UILuckyDraw::kCardTags[index]}); }
    static void closeDraw() { tap(at({Menu::kLuckyDraw, UILuckyDraw::kLayout, UILuckyDraw::kClose})); }
    static Node* box() { return scene().child(SceneViewManage::kPromptTag); }
    static void press(Key key)
    {
        input().keyPressed(key);
        input().keyReleased(key);
        // A second is enough for a dialog to open before the caller looks for it.
        advance(1);
    }

    void listenTo(Notification<> command)
    {
        // The command is captured by value, as the parameter is gone by the time the callback
        // runs.
        observers.add(command, [this, command] { posted.emplace_back(command.name); });
    }
    // Hands over what was posted and empties the list, so each check sees only what came since the
    // last one.
    std::vector<std::string> takePosted() { return std::exchange(posted, {}); }

    std::vector<std::string> posted;
};

TEST_F(Menus, TheBarsSlideInAndOutAndLeaveTheSeaOpenToTaps)
{
    sitAt(kBottomLeft, {kTopLeft, kTopRight, kBottomRight});
    const struct {
        int root, panel, pop, hide;
    } bars[] = {{Menu::kLeftBar, Menu::kLeftPanel, Menu::kLeftPop, Menu::kLeftHide},
                {Menu::kRightBar, Menu::kRightPanel, Menu::kRightPop, Menu::kRightHide}};
    for (const auto& bar : bars) {
        Node& pop = at({bar.root, bar.pop});
        Node& panel = at({bar.root, bar.panel});
        // Kept to check below that the button returns to exactly this place.
        const Vec2 closed = pop.worldPosition();
        EXPECT_FALSE(panel.isVisible());

        tap(pop);
        advance(0.4f);
        EXPECT_FALSE(pop.isVisible());
        // The left panel ends flush with the left edge at x = 0. The right one starts its own
        // width before the right edge.
        EXPECT_EQ(panel.worldPosition().x, bar.root == Menu::kLeftBar ? 0 : visibleSize().width - panel.width());
        // This hits the panel beside its buttons. The tap must stop there, which the empty list of
        // shots confirms after the loop.
        tap(panel.localToWorld({panel.width() / 2, 22}));
        screenshot("table-bar-" + std::to_string(bar.root));

        tap(at({bar.root, bar.panel, bar.hide}));
        advance(0.4f);
        EXPECT_TRUE(pop.isVisible());
        EXPECT_FALSE(panel.isVisible());
        EXPECT_EQ(pop.worldPosition(), closed);
    }
    EXPECT_THAT(shots, IsEmpty());

    // These two points lie above the buttons, over open sea. Each tap must fire, so the bars do
    // not block more than they cover.
    tap(menu().getLeftPopBtnWorldPos() + Vec2(0, 120));
    advance(1);
    tap(menu().getRightPopBtnWorldPos() + Vec2(0, 200));
    advance(1);
    EXPECT_EQ(shots.size(), 2u);
}

TEST_F(Menus, EachButtonPostsItsCommand)
{
    sitAt(kTopLeft);
    // Both bars are opened first, since the buttons on their panels cannot be tapped while the
    // panels are hidden.
    tap(at({Menu::kLeftBar, Menu::kLeftPop}));
    tap(at({Menu::kRightBar, Menu::kRightPop}));
    // The free coins and the message mark start hidden and appear only when their notification is
    // posted.
    EXPECT_FALSE(at({Menu::kRightBar, Menu::kFreeCoins}).isVisible());
    post(app::notify::kShowOrHideFreeGetBtn, true);
    EXPECT_FALSE(at({Menu::kRightBar, Menu::kMessages, Menu::kMessageMark}).isVisible());
    post(app::notify::kHallHaveNewMsg, true);
    EXPECT_TRUE(at({Menu::kRightBar, Menu::kMessages, Menu::kMessageMark}).isVisible());
    advance(0.4f);

    // Each path of tags leads from the menu layer to a button, paired with the name of the command
    // that its tap must post.
    const std::pair<Tags, const char*> buttons[] = {{{500, 100, 104}, "clickautofire"},
                                                    {{500, 100, 103}, "openShopMallView"},
                                                    {{500, 100, 102}, "openFriendView"},
                                                    {{500, 100, 105}, "openSetView"},
                                                    {{501, 200, 205}, "ClickQuiteGameRoom"},
                                                    {{501, 200, 203}, "openFanKuiView"},
                                                    {{501, 200, 204}, "Click_OpenOnlineService"},
                                                    {{501, 200, 202}, "Click_GameOpenHelp"},
                                                    {{501, 213}, "ClickOpenMessage"},
                                                    {{501, 214}, "Fish_Click_OpenFreeGet"},
                                                    {{501, 280}, "Open_TaskDialog"}};
    // Above whatever dialogs the commands open.
    menu().setZOrder(10000);
    for (const auto& [path, command] : buttons) {
        // The earlier listeners stay in place, so a button that also posted the command of a
        // previous one would fail the check.
        listenTo({command});
        tap(at(path));
        EXPECT_THAT(takePosted(), ElementsAre(command));
    }
}

TEST_F(Menus, TheLockButtonRestsFromItsTapUntilTheLockEndsOrIsRefused)
{
    sitAt(kBottomRight);
    std::vector<UseToolInfo> uses;
    observers.add(notify::kUseTool, [&](const UseToolInfo& use) { uses.push_back(use); });
    // The menu does not watch the number itself and has to be told to read it again.
    app::globalData().setItemNum(enItemsType_lockBullet, 12);
    menu().updateItemNum(enItemsType_lockBullet);
    Node& lock = at({Menu::kLockButton});
    EXPECT_THAT(textsIn(lock), ElementsAre("12"));

    tap(lock);
    // The second tap comes while the button rests and must not use another item.
    tap(lock);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].type, enItemsType_lockBullet);
    // The target passed along is the player's own seat.
    EXPECT_EQ(uses[0].target, kBottomRight);

    // Of the four seconds one runs, one is paused and one runs again. Two are used up, so the ring
    // stands near 50 percent; without the pause it would be near 25 or 75.
    menu().beginLockBullet(4);
    advance(1);
    menu().pauseLockBullet();
    advance(1);
    menu().resumeLockBullet();
    advance(1);
    EXPECT_NEAR(lock.child<RadialProgress>(Menu::kLockRing)->percent(), 50, 2);
    menu().endLockBullet();
    EXPECT_EQ(lock.child(Menu::kLockRing), nullptr);

    // A refusal may come while the tap is still being handled.
    observers.add(notify::kUseTool, [] { menu().useLockBulletFailed(); });
    // Each tap is refused at once, which frees the button for the next. Together with the first
    // use that makes three.
    tap(lock);
    tap(lock);
    EXPECT_EQ(uses.size(), 3u);
}

TEST_F(Menus, TheAutoFireBoxCountsDownAndCloses)
{
    sitAt(kBottomLeft, {kTopLeft, kTopRight, kBottomRight});
    listenTo(notify::kClickAutoFire);
    // Minutes are not carried over into hours: 3600 seconds read 60:00, and 75 seconds read 01:15.
    for (const auto& [seconds, text] : {std::pair{3600, "60:00"}, {75, "01:15"}}) {
        menu().showAutoFireRemainTime(seconds);
        EXPECT_THAT(textsIn(at({Menu::kAutoFireBox})), ElementsAre(text));
    }
    menu().changeAutoFireState(true);
    tap(at({Menu::kLeftBar, Menu::kLeftPop}));
    advance(0.4f);
    screenshot("table-auto-fire");
    tap(at({Menu::kAutoFireBox, UIAutoFireBox::kLayout, UIAutoFireBox::kStopButton}));
    // The stop button posts the same command as the button that starts the firing, so that command
    // works as a switch.
    EXPECT_THAT(takePosted(), ElementsAre("clickautofire"));
    // With no time left the box is removed, not just hidden.
    menu().showAutoFireRemainTime(0);
    EXPECT_EQ(menu().child(Menu::kAutoFireBox), nullptr);
}

TEST_F(Menus, TheTaskPopupShowsTheGoalsAndLeadsToWhatCanBeWon)
{
    sitAt(kBottomLeft);
    listenTo(notify::kOpenTaskDialog);
    listenTo(notify::kTakeTaskAward);
    // The first goal is met with 8 of 8, the second is not with 1 of 5, so the task as a whole is
    // unfinished.
    const S_TasksProgress progress{.goals = {{"common/fish/fish2.png", 8, 8}, {"common/fish/fish9.png", 1, 5}}};
    Node& bar = at({Menu::kRightBar});
    Node& button = at({Menu::kRightBar, Menu::kTasks});
    const auto show = [&] {
        menu().popTaskProgress(progress, kRanges, enTaskMode_open);
        advance(0.3f);
    };

    // In this mode there is no popup, and an unfinished task puts no mark on the button either.
    menu().popTaskProgress(progress, kRanges, enTaskMode_mark);
    EXPECT_EQ(bar.child(Menu::kTaskPopup), nullptr);
    EXPECT_TRUE(button.children().empty());
    // With only the met goal left the task is complete, and the button gets its mark.
    menu().popTaskProgress({.goals = {progress.goals[0]}}, kRanges, enTaskMode_mark);
    EXPECT_EQ(button.children().size(), 1u);

    show();
    EXPECT_THAT(textsIn(at({Menu::kRightBar, Menu::kTaskPopup})), ElementsAre("Catch", "these", "8/8", "1/5"));
    screenshot("table-task");
    // Left alone, the popup is gone 2.8 seconds after it was asked for.
    advance(2.5f);
    EXPECT_EQ(bar.child(Menu::kTaskPopup), nullptr);

    show();
    // A tap on the button closes the popup early, after 0.9 seconds in all. It does not open the
    // task dialog as well, as the empty list at the end shows.
    tap(button);
    advance(0.6f);
    EXPECT_EQ(bar.child(Menu::kTaskPopup), nullptr);

    show();
    // A tap on the popup itself leads to the cards with the ranges of the prizes.
    tap(at({Menu::kRightBar, Menu::kTaskPopup}));
    advance(0.6f);
    EXPECT_THAT(textsIn(card(0)), ElementsAre("-", "1", "3000"));
    screenshot("table-task-ranges");
    // These cards are only for looking at: taking one posts no command.
    tap(card(0));
    closeDraw();
    EXPECT_EQ(menu().child(Menu::kLuckyDraw), nullptr);
    EXPECT_THAT(takePosted(), IsEmpty());
}

TEST_F(Menus, TheRewardWonLiesOnTheCardTaken)
{
    sitAt(kBottomLeft);
    listenTo(notify::kTakeTaskAward);
    // This mode opens no draw; only the open mode does.
    menu().popTaskLuckyDraw(enTaskMode_mark);
    EXPECT_EQ(menu().child(Menu::kLuckyDraw), nullptr);
    menu().popTaskLuckyDraw(enTaskMode_open);
    // The flag is held while the draw waits for a choice, and is given back as soon as a card is
    // taken.
    EXPECT_TRUE(app::globalData().isOnlyUseVoice());
    advance(0.7f);
    // Before the choice the highlight is on another card than the one tapped below, so the later
    // check shows that it moved.
    EXPECT_NE(card(2).child(UILuckyDraw::kHighlight), nullptr);
    screenshot("table-lucky-draw");

    tap(card(1));
    advance(0.7f);
    EXPECT_THAT(takePosted(), ElementsAre("click_TakeTaskAward"));
    EXPECT_FALSE(app::globalData().isOnlyUseVoice());
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(card(index).child(UILuckyDraw::kHighlight) != nullptr, index == 1);

    // Index 3 names the gold as the prize won, but the player took card 1. The two entries change
    // places, so the amounts 1, 4, 2, 2750 are shown as 1, 2750, 2, 4.
    menu().getTaskAwardNotify({{{5, 1}, {9, 4}, {3, 2}, {enItemsType_gold, 2750}}, 3});
    EXPECT_THAT(textsIn(at({Menu::kLuckyDraw})), ElementsAre(testing::_, "/1", "/2750", "/2", "/4"));
    EXPECT_TRUE(at({Menu::kRightBar, Menu::kTasks}).children().empty());
    screenshot("table-lucky-draw-won");
    // The draw is over, so another card must not ask for a second award.
    tap(card(0));
    EXPECT_THAT(takePosted(), IsEmpty());

    // A short answer with a wild index is shown as it came; and a draw that is closed unplayed gives the sound back.
    menu().popTaskLuckyDraw(enTaskMode_open);
    tap(card(3));
    // Only two entries come for four cards, and -7 points at none of them, so nothing is moved and
    // the amounts stay in the order 1, 4.
    menu().getTaskAwardNotify({{{5, 1}, {9, 4}}, -7});
    EXPECT_THAT(textsIn(at({Menu::kLuckyDraw})), ElementsAre(testing::_, "/1", "/4"));
    menu().popTaskLuckyDraw(enTaskMode_open);
    closeDraw();
    EXPECT_FALSE(app::globalData().isOnlyUseVoice());
}

TEST_F(Menus, TheBackKeyAsksBeforeLeavingUnlessADialogTakesIt)
{
    using tools::ui::ConfirmBox;
    sitAt(kBottomLeft);
    listenTo(notify::kLeavingGameRoom);
    // Searches the box level by level for the button with the tag, so the test does not depend on
    // how the box is nested.
    const auto answer = [](int tag) {
        ASSERT_NE(box(), nullptr);
        std::vector<Node*> open{box()};
        // Counting by index matters here, since the list grows during the loop and may move in
        // memory.
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (auto* button = open[i]->child<Button>(tag))
                return tap(*button);
            open.insert(open.end(), open[i]->children().begin(), open[i]->children().end());
        }
    };

    press(Key::Enter);
    {
        // This stands in for an open dialog that claims the key. It stops listening at the end of
        // the block, so the presses further down are unclaimed again.
        const Subscription dialog = observe(app::notify::kEnterBackKey, [](bool& unclaimed) { unclaimed = false; });
        press(Key::Back);
    }
    // Covers both presses above: Enter never asks, and Back does not when a dialog has claimed it.
    EXPECT_EQ(box(), nullptr);

    press(Key::Back);
    // The second key must not stack another box on the first, as a single cancel below has to
    // clear the screen.
    press(Key::Backspace);
    screenshot("table-leave");
    answer(ConfirmBox::kCancelTag);
    advance(1);
    EXPECT_EQ(box(), nullptr);
    EXPECT_THAT(takePosted(), IsEmpty());

    // The quit command leads to the same question as the key, and only the yes button posts that
    // the room is left.
    post(notify::kClickQuiteGameRoom);
    advance(1);
    answer(ConfirmBox::kYesTag);
    EXPECT_THAT(takePosted(), ElementsAre("LeavingGameRoom"));
}

// Runs the same test from different seats, as the seat is the parameter.
class Guide : public Menus, public testing::WithParamInterface<enCannonBack_ID> {};

TEST_P(Guide, BlocksTheTableUntilItIsClosedForGood)
{
    sitAt(GetParam());
    EXPECT_EQ(scene().child(scene_tag::kGuide), nullptr);
    // Without the stored key the guide counts as not yet seen.
    settings().remove(NoviceGuidLayer::kSeenKey);
    tableView().pauseSceneAndPushNoviceGuide();
    Node* guide = scene().child(scene_tag::kGuide);
    ASSERT_NE(guide, nullptr);
    screenshot("table-guide-" + std::to_string(GetParam()));

    // One tap goes to the sea and one to the button of the left bar. The guide has to swallow
    // both, so no shot is fired and the panel stays hidden.
    tap(visibleSize().center());
    tap(menu().getLeftPopBtnWorldPos());
    advance(1);
    EXPECT_THAT(shots, IsEmpty());
    EXPECT_FALSE(at({Menu::kLeftBar, Menu::kLeftPanel}).isVisible());
    // Showing the guide is not enough to store that it was seen; only closing it does that.
    EXPECT_FALSE(settings().getBool("isOldFish"));

    tap(*guide->child(NoviceGuidLayer::kCloseTag));
    EXPECT_TRUE(settings().getBool("isOldFish"));
    // The same tap that was swallowed before now fires exactly one shot.
    tap(visibleSize().center());
    advance(1);
    EXPECT_EQ(shots.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Seats, Guide, testing::ValuesIn(kSeats));

} // namespace
} // namespace test
