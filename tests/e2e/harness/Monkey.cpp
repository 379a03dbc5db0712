/*
 * Turns random numbers into touches, wheel turns, texts and keys that go through the engine's
 * input. act draws the kind of action, someWidget or anywhere supplies the point, and a pause
 * through m_wait follows. All draws come from one generator by way of pick, so a draw added or
 * dropped anywhere changes the rest of the run for the same seed.
 */
#include "tests/e2e/harness/Monkey.h"

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "tests/e2e/harness/Screen.h"
#include "tests/support/EngineTest.h"

namespace e2e {

namespace {

using engine::input;
using engine::Key;
using engine::Vec2;
using engine::Widget;

constexpr int kWidgetsCompared = 4;
// Entries that appear twice are twice as likely: two pauses in ten run no frame, and two last a
// single one.
constexpr float kPauses[] = {0, 0, test::kFrame, test::kFrame, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 1};

// Awkward input on purpose: format specifiers, markup characters, bytes that are not valid UTF-8,
// a line break, a number beyond 64 bits and a very long word.
const std::string kTexts[] = {"a",
                              "guest1001",
                              "123456",
                              "13800138000",
                              "ann@example.com",
                              " ",
                              "@",
                              "%s%n%d",
                              "'\"<&>\\",
                              "\xe9\xb1\xbc\xf0\x9f\x90\x9f",
                              "\xff\xc3",
                              "two\nlines",
                              "-1",
                              "/01/02",
                              "99999999999999999999",
                              std::string(300, 'W')};

Vec2 centreOf(const engine::Node& node)
{
    return node.localToWorld(node.size().center());
}

/// The widgets that take touches, without those behind a backing that covers the screen.
std::vector<Widget*> reachableWidgets()
{
    const engine::Rect screen({}, engine::visibleSize());
    std::vector<Widget*> widgets;
    for (Widget* widget : allShown<Widget>()) {
        if (!widget->isTouchEnabled() || !screen.contains(centreOf(*widget)))
            continue;
        // The list runs from back to front, so a touchable widget as large as the screen drops
        // those gathered so far, and is left out itself. Of A, B, backing, C only C remains.
        if (widget->width() >= screen.width && widget->height() >= screen.height)
            widgets.clear();
        else
            widgets.push_back(widget);
    }
    return widgets;
}

void press(Key key)
{
    input().keyPressed(key);
    input().keyReleased(key);
}

} // namespace

void Monkey::act()
{
    const int dice = pick(100);
    // With a focused field, about half of the actions type. The bounds below are cumulative: 68 in
    // 100 tap a widget, 12 any point, 12 drag, 3 scroll, 4 press Back and 1 minimises.
    if (input().textFocus() && pick(2))
        type();
    else if (dice < 68)
        test::tap(someWidget());
    else if (dice < 80)
        test::tap(anywhere());
    else if (dice < 92)
        drag();
    else if (dice < 95)
        input().wheelTurned(someWidget(), pick(21) - 10.0f);
    else if (dice < 99)
        press(Key::Back);
    else
        minimise();
    pause();
}

Vec2 Monkey::anywhere()
{
    const engine::Size screen = engine::visibleSize();
    // Drawn in its own statement, so that x comes before y whatever order the compiler evaluates
    // arguments in.
    const int x = pick(static_cast<std::size_t>(screen.width));
    return Vec2(x, pick(static_cast<std::size_t>(screen.height)));
}

Vec2 Monkey::someWidget()
{
    const std::vector<Widget*> widgets = reachableWidgets();
    if (widgets.empty())
        return anywhere();

    const Widget* chosen = nullptr;
    int* fewest = nullptr;
    for (int i = 0; i < kWidgetsCompared; ++i) {
        const Widget* widget = widgets[pick(widgets.size())];
        // Keyed by name, tag and size instead of by address, so a widget that is rebuilt keeps its
        // count; lookalikes share one. References into a std::map survive insertions, which lets
        // fewest point at an entry across rounds.
        int& tries = m_tries[widget->name() + testing::PrintToString(std::pair(widget->tag(), widget->size()))];
        if (!fewest || tries < *fewest) {
            chosen = widget;
            fewest = &tries;
        }
    }
    ++*fewest;
    return centreOf(*chosen);
}

/// The screen may change under the finger meanwhile.
void Monkey::drag()
{
    Vec2 finger = pick(2) ? someWidget() : anywhere();
    // A fifth of the way to a random point per move, or zero for a hold. With up to six moves, the
    // last can overshoot by a fifth.
    const Vec2 stride = (anywhere() - finger) * (pick(2) ? 0.2f : 0);
    input().touchBegan(finger);
    for (int moves = pick(7); moves > 0; --moves) {
        pause();
        finger = finger + stride;
        input().touchMoved(finger);
        if (pick(20) == 0)
            press(Key::Back);
    }
    input().touchEnded(finger);
}

void Monkey::type()
{
    const int dice = pick(10);
    if (dice < 7)
        input().textTyped(kTexts[pick(std::size(kTexts))]);
    else
        press(dice < 9 ? Key::Backspace : Key::Enter);
}

void Monkey::minimise()
{
    engine::director().setInBackground(true);
    m_wait(static_cast<float>(pick(30)));
    engine::director().setInBackground(false);
}

void Monkey::pause()
{
    m_wait(kPauses[pick(std::size(kPauses))]);
}

} // namespace e2e
