/*
 * Checks how the scene tree behaves while it runs: transforms, lookup, the routing of touches and
 * keys, the order of work within a frame, and actions that change a node over time. Time moves
 * only when a test advances it, so a state halfway through an action can be compared with
 * worked-out values. Some tests remove a node or swap the scene while work is still under way,
 * because that is when ownership is easiest to get wrong.
 */
#include "engine/gfx/Pictures.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::advance;
using testing::ElementsAre;

using Nodes = test::EngineTest;
using Actions = test::EngineTest;

/// Reports its own end.
struct Mortal : Scene {
    explicit Mortal(bool& flag) : freed(flag) {}
    ~Mortal() override { freed = true; }
    // A reference, so the test's flag must outlive the node. It is set on destruction, not when
    // the node merely leaves the tree.
    bool& freed;
};

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndTurnsAboutItsAnchor)
{
    Layer* layer = scene().addChild(Layer::create());
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->localToWorld({}), Vec2(10, 20));
    layer->setRotation(180);
    const Size size = visibleSize();
    // The anchor is the middle of the layer, so half a turn takes its lower left corner to where
    // the upper right one was.
    EXPECT_LT((layer->localToWorld({}) - Vec2(size.width + 10, size.height + 20)).length(), 0.01f);
    EXPECT_LT((layer->worldToLocal({size.width, size.height}) - Vec2(10, 20)).length(), 0.01f);
    // A scale of zero has no inverse. Even the point on which the layer has collapsed must count
    // as outside.
    layer->setScale(0);
    EXPECT_FALSE(layer->containsWorldPoint({size.width / 2 + 10, size.height / 2 + 20}));
}

TEST_F(Nodes, TagsFindDirectChildrenAndNamesAnyDescendant)
{
    Node* untagged = scene().addChild(Node::create());
    Node* deep = untagged->addChild(Node::create(), 0, 7);
    deep->setName("deep");
    // Neither 0 nor -1 may match the node that was added without a tag, and 7 belongs to a
    // grandchild, which a search by tag does not reach.
    for (const int tag : {0, -1, 7})
        EXPECT_EQ(scene().child(tag), nullptr);
    EXPECT_EQ(untagged->child(7), deep);
    EXPECT_EQ(untagged->child<Sprite>(7), nullptr);
    EXPECT_EQ(scene().find("deep"), deep);
}

TEST_F(Nodes, ANodeSurvivesItsOwnCallbackAndNoLonger)
{
    static constexpr Notification<> kPing{"ping"};
    using Callback = std::function<void()>;
    // Each way stores the callback in a different part of the engine. Each of them has to keep the
    // node alive during the call and let go of it afterwards.
    const std::function<void(Node&, Callback)> ways[] = {
        [](Node& node, Callback callback) { node.run(act::call(callback)); },
        [](Node& node, Callback callback) { node.timers().every("t", 0, callback); },
        [](Node& node, Callback callback) { node.observe(kPing, callback); },
        [](Node& node, Callback callback) { node.onKeyReleased([=](Key) { callback(); }); },
        [](Node& node, Callback callback) {
            node.addTouchListener({.began = [=](const Touch&) { return callback(), true; }});
        },
    };
    for (const auto& listen : ways) {
        bool freed = false;
        Node* node = scene().addChild(makeRef<Mortal>(freed));
        listen(*node, [&] {
            node->removeFromParent();
            EXPECT_FALSE(freed);
        });
        // Each round fires every trigger, not just the one listened for. Once removed, the node
        // must not be called again, since the callback would use a dead pointer.
        advance(0.1f);
        post(kPing);
        input().keyReleased(Key::Back);
        test::tap({1, 1});
        EXPECT_TRUE(freed);
    }
}

TEST_F(Nodes, TheSceneIsSwappedAfterTheQueueAndBeforeLoadedPictures)
{
    bool freed = false;
    director().replaceScene(makeRef<Mortal>(freed));
    // Puts the first scene in place, so that the swap below has something to free.
    advance(0);
    writePicture("dot.png", 1, 1, kWhite);
    pictures().texture("dot.png");

    std::vector<std::string> seen;
    const auto note = [&](const char* who) { seen.push_back(who + std::string(freed ? " new" : " old")); };
    director().replaceScene(Scene::create());
    pictures().loadAsync("dot.png", [&](Texture*) { note("picture"); });
    scheduler().post([&] {
        note("task");
        scheduler().post([&] { note("next task"); });
    });
    // One frame runs the queued tasks, then swaps the scene, then hands over loaded pictures. A
    // picture's callback thus meets the new scene, and a task posted by a task waits for the next
    // frame.
    advance(0);
    EXPECT_THAT(seen, ElementsAre("task old", "picture new"));
    advance(0);
    EXPECT_EQ(seen.back(), "next task new");
}

TEST_F(Nodes, TouchesGoFrontToBackUntilSwallowed)
{
    std::string heard;
    const auto listener = [&](char name, bool swallows) {
        return TouchListener{.began = [&, name](const Touch&) { return heard += name, true; },
                             .cancelled = [&](const Touch&) { heard += '!'; },
                             .swallows = swallows};
    };
    const auto add = [&](Node& parent, char name, int zOrder, bool swallows = false) {
        Node* node = parent.addChild(Node::create(), zOrder);
        node->addTouchListener(listener(name, swallows));
        return node;
    };
    const Subscription first = input().addTouchListener(-1, listener('f', false));
    const Subscription last = input().addTouchListener(1, listener('l', false));
    add(scene(), 'b', 0);
    Node* parent = add(scene(), 'p', 1, true);
    add(*parent, 'c', 0);

    test::tap({5, 5});
    // Priority -1 comes before the scene and 1 after it. Within the scene, c lies in front of its
    // parent p, which swallows the touch, so b and l hear nothing.
    EXPECT_EQ(std::exchange(heard, ""), "fcp");
    parent->setVisible(false);
    input().touchBegan({5, 5});
    director().setInBackground(true);
    // Hiding the parent takes its child out too, which leaves f, b and l. Going to the background
    // cancels the open touch once for each of them.
    EXPECT_EQ(heard, "fbl!!!");
}

TEST_F(Nodes, AFocusedTextBoxConsumesBothHalvesOfBackspace)
{
    struct Box final : TextReceiver {
        void insertText(std::string_view) override {}
        // The box gives up the focus on the press, so the release arrives when nothing is focused.
        // It must still be swallowed in the first round; in the second there was no box at the
        // press, and the scene hears the key.
        void deleteBackward() override { input().setTextFocus(nullptr); }
        void enterPressed() override {}
        void focusLost() override {}
    } box;
    int heard = 0;
    scene().onKeyReleased([&](Key) { ++heard; });
    input().setTextFocus(&box);
    for (const int expected : {0, 1}) {
        input().keyPressed(Key::Backspace);
        input().keyReleased(Key::Backspace);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Actions, TheyWaitUntilEnteredAndEndExactlyOnTheirTarget)
{
    const Ref<Node> node = Node::create();
    node->setPosition(1000.7, 3);
    node->run(act::moveTo(0.7f, {0.1, 0.2}));
    advance(1);
    EXPECT_EQ(node->position(), Vec2(1000.7, 3));
    node->enter();
    advance(0.7f);
    // Compared exactly: the last step has to set the target itself, because adding up a way of
    // about a thousand would leave a rounding error.
    EXPECT_EQ(node->position(), Vec2(0.1, 0.2));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, HalfwayThrough)
{
    struct Case {
        Action action;
        Vec2 position;
        float rotation = 0;
    } cases[] = {
        {act::bezierTo(1, {0, 80}, {80, 80}, {80, 0}), {40, 60}},
        {act::jumpTo(1, {100, 0}, 30, 1), {50, 30}},
        {act::repeat(act::moveBy(0.2f, {10, 0}), 5), {25, 0}},
        {act::together(act::moveBy(0.25f, {10, 0}), act::rotateTo(1, 270)), {10, 0}, -45},
        {act::sequence(act::rotateTo(0.25f, 180), act::rotateTo(0.5f, 360)), {}, 270},
        {act::forever(act::sequence(act::rotateTo(0.2f, 180), act::rotateTo(0.2f, 360))), {}, 450},
    };
    // All rows are read at 0.5 seconds. The curve gives x = 0.375 * 80 + 0.125 * 80 = 40 and y = 2
    // * 0.375 * 80 = 60. The repeat has done 2.5 moves of 10. Turning to 270 takes the short way
    // round to -90, so half is -45. The endless turn has reached 360 at 0.4 and goes on to 450,
    // with no jump back to zero.
    for (Case& row : cases) {
        Node* node = scene().addChild(Node::create());
        node->run(std::move(row.action));
        advance(0.5f);
        EXPECT_LT((node->position() - row.position).length(), 0.01f) << &row - cases;
        EXPECT_NEAR(node->rotation(), row.rotation, 0.01f) << &row - cases;
    }
}

TEST_F(Actions, FadesAndTintsStartFromWhatTheNodeShowsWhenTheyBegin)
{
    Node* node = scene().addChild(Node::create());
    node->run(act::sequence(act::fadeTo(0.5f, 55), act::delay(0.5f), act::fadeIn(1)));
    node->run(act::sequence(act::delay(0.5f), act::tintTo(1, {55, 155, 255}), act::tintTo(1, {255, 255, 255})));
    const struct {
        float time;
        int opacity;
        Color color;
    } moments[] = {{0.25f, 155, kWhite},
                   {0.5f, 55, kWhite},
                   {1.0f, 55, {155, 205, 255}},
                   {1.5f, 155, {55, 155, 255}},
                   {2.0f, 255, {155, 205, 255}}};
    float now = 0;
    // Each step takes its start when it begins. Fading back from 55 to 255 over one second gives
    // 155 at 1.5, and the second tint starts from (55, 155, 255), so at 2.0 it is halfway to
    // white.
    for (const auto& moment : moments) {
        advance(moment.time - now);
        now = moment.time;
        EXPECT_EQ(node->opacity(), moment.opacity) << now;
        EXPECT_EQ(node->color(), moment.color) << now;
    }
}

TEST_F(Actions, AnEasedSequenceOvershootsCallsOnceAndSettles)
{
    int calls = 0;
    Node* node = scene().addChild(Node::create());
    node->run(
        act::elasticOut(act::sequence(act::call([&] { ++calls; }), act::scaleTo(0.1f, 2), act::scaleTo(0.3f, 3))));
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        advance(test::kFrame);
        largest = std::max(largest, node->scale().x);
    }
    // The easing runs past the end before it settles, so the last step must carry on beyond 3
    // instead of stopping there. Swinging back must not repeat the call at the start.
    EXPECT_GT(largest, 3.1f);
    EXPECT_EQ(node->scale().x, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, OnesOfNoLengthFinishAndDoNotSpin)
{
    bool called = false;
    Sprite* sprite = scene().addChild(Sprite::create());
    // An animation without frames takes no time, so repeating it until the time is used up would
    // hang the advance.
    sprite->run(act::forever(act::animate(makeRef<Animation>())));
    // The sequence goes on after its node has left the scene: the call behind the removal still
    // has to run in the same advance.
    sprite->run(act::sequence(act::moveTo(0, {5, 5}), act::removeSelf(), act::call([&] { called = true; })));
    advance(0);
    EXPECT_TRUE(called);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Actions, APathOfManyLegsKeepsItsPaceAtAnyFrameRate)
{
    Node* node = scene().addChild(Node::create());
    std::function<void()> leg = [&] { node->run(act::sequence(act::moveBy(0.25f, {25, 0}), act::call(leg))); };
    leg();
    for (int frame = 0; frame < 31; ++frame)
        director().update(0.1f);
    // 3.1 seconds at 100 a second make 310. A leg of 0.25 ends between two frames, and the rest of
    // that frame must go to the next leg; if it were lost, each leg would take three frames and
    // the node would reach only 260.
    EXPECT_NEAR(node->position().x, 310, 0.1f);
}

TEST_F(Actions, NoTimePassesInTheBackground)
{
    Node* node = scene().addChild(Node::create());
    node->run(act::moveBy(1, {100, 0}));
    director().setInBackground(true);
    director().step(5);
    director().setInBackground(false);
    // The step after the return must not move the node either, so time spent in the background is
    // not made up for later.
    director().step(5);
    EXPECT_EQ(node->position(), Vec2());
}

} // namespace
} // namespace engine
