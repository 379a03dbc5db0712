/*
 * Drives the kit's message boxes, wait and loading layers and multi-line inputs with simulated
 * taps, typing and time. The fixture listens for touches on the scene behind the boxes and gathers
 * callbacks by name in m_calls; tests compare these records and check whether a box has left the
 * scene. Time spent in show() counts towards a box's own timeout.
 */
#include "engine/input/Input.h"
#include "engine/ui/LoadingBar.h"
#include "game/tools/ui/AutoPromptBox.h"
#include "game/tools/ui/ConfirmBox.h"
#include "game/tools/ui/EditBoxLines.h"
#include "game/tools/ui/InputBoxLines.h"
#include "game/tools/ui/LoadingResourceLayer.h"
#include "game/tools/ui/MenuItemLinkFont.h"
#include "game/tools/ui/PromptBox.h"
#include "game/tools/ui/WaitNetLayer.h"
#include "tests/tools_ui/KitTest.h"

namespace tools::ui {
namespace {

using engine::Ref;
using test::advance;
using test::tap;
using testing::ElementsAre;

class Boxes : public test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // The running count doubles as the listener's bool, so a touch that gets past a box is
        // both claimed and counted.
        scene().addTouchListener({.began = [this](const engine::Touch&) { return ++m_touchesBehind; }});
    }

    // The returned Ref keeps the box alive after it closes, so a test can still ask for its
    // parent().
    template <class T>
    Ref<T> show(const Ref<T>& box)
    {
        scene().addChild(box);
        advance(0.5);
        return box;
    }
    static engine::Node& buttonOf(const engine::Node& box, int tag) { return *box.children()[0]->child(tag); }
    // Stores the pointer, not a copy of the text, so pass string literals.
    std::function<void()> note(const char* what)
    {
        return [this, what] { m_calls.push_back(what); };
    }

    int m_touchesBehind = 0;
    std::vector<std::string> m_calls;
};

TEST_F(Boxes, AButtonAnswersOnceAndClosesItsBox)
{
    const auto confirm = show(ConfirmBox::create("Do you want to leave the table?", note("yes"), note("cancel")));
    test::screenshot("confirm-box");
    tap({5, 5});
    // A press that starts on Yes and ends in the corner is no click. The later tap on Yes comes
    // after Cancel has answered, and must add nothing either.
    test::drag(buttonOf(*confirm, ConfirmBox::kYesTag).worldPosition(), {5, 5});
    tap(buttonOf(*confirm, ConfirmBox::kCancelTag));
    tap(buttonOf(*confirm, ConfirmBox::kYesTag));
    advance(test::kFrame);
    EXPECT_THAT(m_calls, ElementsAre("cancel"));
    EXPECT_FALSE(confirm->parent());
    EXPECT_EQ(m_touchesBehind, 0);

    const auto silent = show(PromptBox::create("No callback"));
    tap(buttonOf(*silent, PromptBox::kOkTag));
    advance(test::kFrame);
    EXPECT_FALSE(silent->parent());
}

TEST_F(Boxes, ACallbackMayReplaceItsOwnBox)
{
    std::string text;
    for (int i = 0; i < 5; ++i)
        text += "The connection to the server was lost. Please try again. ";
    // The lambda takes box by reference because the pointer is assigned only after create() has
    // been given the callback.
    engine::Node* box = scene().addChild(PromptBox::create(text, [&] { box->removeFromParent(); }));
    advance(0.5);
    test::screenshot("prompt-box-long");
    tap(buttonOf(*box, PromptBox::kOkTag));
    advance(test::kFrame);
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(Boxes, ABrokenLayoutGivesNoBox)
{
    package.write("module/UIPromptBox.json", R"({"children": [{"tag": 239}, {"tag": 242}]})");
    // This layout parses, but the box finds no Yes button in it.
    EXPECT_FALSE(PromptBox::create("x"));
    EXPECT_EQ(log.takeErrors("pButtonYes=nullptr"), 1);

    package.write("module/UIPromptBox.json", "{");
    EXPECT_FALSE(PromptBox::create("x"));
    EXPECT_EQ(log.takeErrors("broken layout") + log.takeErrors("root=nullptr"), 2);
}

TEST_F(Boxes, TheAutoBoxAndTheWaitLayerLeaveOnTime)
{
    const auto toast = show(AutoPromptBox::create("Your gift has been sent.", 1));
    test::screenshot("auto-box");
    // 0.5 from show() plus 0.45 is 0.95 of the 1 second, so the box is still up; another 0.1 makes
    // 1.05 and it is gone.
    advance(0.45f);
    EXPECT_TRUE(toast->parent());
    advance(0.1f);
    EXPECT_FALSE(toast->parent());

    const auto timed = show(WaitNetLayer::create(2, note("timed")));
    const auto endless = show(WaitNetLayer::create(0, note("endless")));
    // Removed halfway through its 1 second, so its callback must not run. The first layer is now
    // 1.5 seconds old, short of its 2; a time of 0 means no timeout.
    show(WaitNetLayer::create(1, note("removed")))->removeFromParent();
    tap({5, 5});
    advance(10);
    test::screenshot("wait-layer");
    EXPECT_THAT(m_calls, ElementsAre("timed"));
    EXPECT_FALSE(timed->parent());
    EXPECT_TRUE(endless->parent());
    EXPECT_EQ(m_touchesBehind, 0);
}

TEST_F(Boxes, AnAnswerThatCameDuringALongFrameIsInTime)
{
    const auto waiting = show(WaitNetLayer::create(2, note("timed out")));
    advance(0.1f);
    engine::scheduler().post([waiting] { waiting->removeFromParent(); });
    // The layer is 0.6 seconds old and this single update takes it to 3.6, past its limit of 2.
    // The posted removal must take effect before the timeout does.
    engine::director().update(3);
    EXPECT_FALSE(waiting->parent());
    EXPECT_THAT(m_calls, ElementsAre());
}

TEST_F(Boxes, LoadingStartsTheGameAtTheTotalAndThenFillsTheBar)
{
    const auto layer =
        show(LoadingResourceLayer::create(101, 0, "games/loading/loadingback.png",
                                          "Bigger fish pay more, but take more shots to catch.", note("start"), 3));
    const auto& percent = *layer->child<engine::Label>(LoadingResourceLayer::kPercentTag);
    EXPECT_EQ(percent.text(), "Loading:0%");
    layer->AddProgress(60);
    test::screenshot("loading");
    EXPECT_TRUE(m_calls.empty());

    // 60 + 41 reaches the total of 101, yet the label reads 94% here. The layer stays for the 3
    // seconds given to create(): present after 2.9, gone after 3.3.
    layer->AddProgress(41);
    EXPECT_EQ(percent.text(), "Loading:94%");
    advance(2.9f);
    EXPECT_TRUE(layer->parent());
    advance(0.4f);
    EXPECT_EQ(layer->child<engine::LoadingBar>(LoadingResourceLayer::kBarTag)->percent(), 100);
    EXPECT_FALSE(layer->parent());
    EXPECT_THAT(m_calls, ElementsAre("start"));
}

TEST_F(Boxes, LoadingFinishesWithoutItsPictures)
{
    std::filesystem::remove(package / "games/loading/loadingline.png");
    const auto layer = show(LoadingResourceLayer::create(1, 0, "absent.png", "", note("start"), 0));
    EXPECT_EQ(log.takeErrors(".png"), 2);
    layer->AddProgress(1);
    advance(test::kFrame);
    EXPECT_THAT(m_calls, ElementsAre("start"));
    EXPECT_FALSE(layer->parent());
}

TEST_F(Boxes, MultiLineInputs)
{
    const auto input = show(InputBoxLines::create({400, 160}, "ui/input.png", 32, "Tell us what happened"));
    input->setPosition(300, 400);
    test::drag({300, 400}, {900, 100});
    EXPECT_EQ(engine::input().textFocus(), nullptr);

    const auto edit = show(EditBoxLines::create({400, 160}, "ui/input.png", {370, 140}, 32));
    edit->setPosition(800, 400);
    tap(*edit);
    engine::input().textTyped("This shows on several lines once editing has ended.");
    // Focusing the other input ends editing in this one, whose whole text then shows as a single
    // label.
    tap(*input);
    EXPECT_THAT(textsIn(*edit), ElementsAre(edit->text()));

    engine::input().textTyped("one");
    // Enter adds a line break and keeps the focus, so the next text lands in the same input.
    engine::input().keyPressed(engine::Key::Enter);
    engine::input().textTyped("two");
    EXPECT_EQ(input->getString(), "one\ntwo");

    const auto link = show(MenuItemLinkFont::create("See the answer", {}));
    link->setPosition(550, 250);
    link->drawLine(1, {255, 0, 0});
    EXPECT_EQ(pixelAt({550, link->bounds().y}), (engine::Color{255, 0, 0}));
    test::screenshot("inputs");
}

} // namespace
} // namespace tools::ui
