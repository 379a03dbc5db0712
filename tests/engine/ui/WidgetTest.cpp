/*
 * Shows widgets around one fixed point, touches them or types into them, and compares the reported
 * events and the pixels. Plain red and green pictures make a single pixel enough to tell which
 * look is drawn. Several tests separate what the player does, which is reported, from what code
 * sets, which is not. Others have handlers replace or remove themselves while they run.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::drag;
using test::tap;
using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
// red.png, at 100 x 40 and centred here, covers x from 150 to 250 and y from 180 to 220.
constexpr Vec2 kMiddle{200, 200};

class Widgets : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        writePicture("red.png", 100, 40, kRed);
        writePicture("green.png", 20, 20, kGreen);
    }

    // The returned pointer owns nothing: it is good for as long as the scene or someone else holds
    // the node.
    template <class T>
    T* show(const Ref<T>& node)
    {
        node->setPosition(kMiddle);
        return scene().addChild(node);
    }

    int m_clicks = 0;
};

TEST_F(Widgets, OnlyAReleaseInsideClicks)
{
    std::vector<TouchPhase> phases;
    Button* button = show(Button::create("red.png"));
    button->onTouch([&](TouchPhase phase) {
        if (phase != TouchPhase::Moved)
            phases.push_back(phase);
    });
    button->onClick([&] { ++m_clicks; });

    tap(kMiddle);
    drag(kMiddle, {400, 200});
    drag({400, 200}, kMiddle);
    input().touchBegan(kMiddle);
    input().cancelTouch();

    using enum TouchPhase;
    // The tap gives Began and Ended, and is the one click. The drag that leaves the button and the
    // cancelled touch each end in Cancelled, while the drag that starts outside is not reported at
    // all.
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Cancelled, Began, Cancelled));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Widgets, EnabledBrightAndTouchEnabledAreSeparate)
{
    int behind = 0;
    show(Button::create("red.png"))->onClick([&] { ++behind; });
    Button* button = show(Button::create("red.png"));
    button->onClick([&] { ++m_clicks; });

    // Only the look changes: the button turns grey and still clicks.
    button->setBright(false);
    tap(kMiddle);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(pixelAt(kMiddle).r, pixelAt(kMiddle).g) << "grey";

    button->setBright(true);
    // No click, yet the touch stops here and does not reach the button behind. The look stays
    // bright.
    button->setEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(std::pair(m_clicks, behind), std::pair(1, 0));
    EXPECT_EQ(pixelAt(kMiddle), kRed);

    // Now the touch passes through to the button behind.
    button->setTouchEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(std::pair(m_clicks, behind), std::pair(1, 1));
}

TEST_F(Widgets, AButtonFindsItsPressedLookAndKeepsItOutOfItsChildren)
{
    // The button is given only red.png and must find this picture by the added _pressed.
    writePicture("red_pressed.png", 100, 40, kGreen);
    Button* button = show(Button::create("red.png"));
    EXPECT_TRUE(button->children().empty());
    // Must not take the pressed look away, which the touch below still needs.
    button->removeAllChildren();

    input().touchBegan(kMiddle);
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    input().touchMoved({0, 0});
    EXPECT_EQ(pixelAt(kMiddle), kRed);
}

TEST_F(Widgets, AHandlerMayRemoveItsWidgetOrReplaceItself)
{
    Button* button = show(Button::create("red.png"));
    button->onClick([&, text = std::string(100, 'x')] {
        // Replaces the handler that is running. The text is read after this, and at 100 characters
        // it is too long to sit within the string object, so destroying the old handler too early
        // would show as a read of freed memory.
        button->onClick([&] { button->removeFromParent(); });
        m_clicks += static_cast<int>(text.size());
    });
    tap(kMiddle);
    tap(kMiddle);
    // The second tap ran the new handler, which removes the button and adds nothing.
    EXPECT_EQ(m_clicks, 100);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Widgets, CheckBoxSliderAndMenuReportOnlyThePlayersChanges)
{
    std::vector<int> reported;
    CheckBox* box = show(CheckBox::create("red.png", "green.png"));
    box->onChanged([&](bool selected) { reported.push_back(selected); });
    box->setSelected(true);
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    tap(*box);
    EXPECT_EQ(pixelAt(kMiddle), kRed);

    Slider* slider = show(Slider::create("red.png", "red.png", "green.png", {200, 10}));
    slider->onChanged([&](int percent) { reported.push_back(percent); });
    slider->setPercent(170);
    EXPECT_EQ(slider->percent(), 100);
    // The slider spans x from 100 to 300, so 150 is 25%. The touch lands a little above the bar,
    // which is only 10 tall. Moving far past the left end gives 0, and the release there adds no
    // report.
    input().touchBegan({150, 208});
    input().touchMoved({-50, 400});
    input().touchEnded({-50, 400});

    const auto item = MenuItem::createText("Play", [&](MenuItem& sender) { reported.push_back(sender.tag()); });
    item->setTag(7);
    scene().addChild(Menu::create({item}));
    tap(visibleSize().center());
    // The 0 is the box being cleared, 25 and 0 are the slider and 7 is the menu item. setSelected
    // and setPercent have left nothing.
    EXPECT_THAT(reported, ElementsAre(0, 25, 0, 7));
}

TEST_F(Widgets, BarsFillFromTheLeftAndFittedPicturesKeepTheirShape)
{
    LoadingBar* bar = show(LoadingBar::create("red.png", 30));
    // 30% of 100 is 30, so the fill ends at 150 + 30 = 180. Stretched to 200 below, the bar starts
    // at 100 and its fill ends at 160.
    EXPECT_THAT((std::array{pixelAt({178, 200}), pixelAt({182, 200})}), ElementsAre(kRed, kBlack));
    bar->setSliced({200, 40});
    EXPECT_THAT((std::array{pixelAt({158, 200}), pixelAt({162, 200})}), ElementsAre(kRed, kBlack));
    bar->removeFromParent();

    ImageView* image = show(ImageView::create("red.png"));
    image->setFitted({200, 60});
    // The new picture has to be fitted again: 20 x 20 grows by 3 to 60 x 60, from 170 to 230 each
    // way, while the widget keeps the size of its box.
    image->setPicture("green.png");
    EXPECT_EQ(image->size(), Size(200, 60));
    EXPECT_THAT((std::array{pixelAt({227, 227}), pixelAt({233, 200})}), ElementsAre(kGreen, kBlack));
}

TEST_F(Widgets, AFieldLimitsTypingByCharactersButNotSetText)
{
    TextField* field = show(TextField::create({200, 40}, 24));
    field->setMaxLength(4);
    input().textTyped("unheard");
    tap(*field);
    // The line break and the stray byte are dropped and do not count. Of the rest the first four
    // characters fit, though they take eight bytes, and c is left out.
    input().textTyped("a\n\xff鱼鱼bc");
    EXPECT_EQ(field->text(), "a鱼鱼b");
    input().keyPressed(Key::Backspace);
    input().keyPressed(Key::Backspace);
    EXPECT_EQ(field->text(), "a鱼");

    field->setText("too long");
    // The text is over the limit already: typing adds nothing, and does not cut it either.
    input().textTyped("!");
    EXPECT_EQ(field->text(), "too long");
}

TEST_F(Widgets, AFieldGivesUpTheKeyboardOnEnterAClickElsewhereHidingOrRemoval)
{
    std::vector<EditEvent> events;
    TextField* field = show(TextField::create({200, 40}, 24));
    field->onEdit([&](EditEvent event) { events.push_back(event); });

    tap(*field);
    input().textTyped("a");
    input().keyPressed(Key::Enter);
    tap(*field);
    tap(*field);
    tap({600, 600});
    using enum EditEvent;
    // Enter ends the editing before it reports Returned. The second tap on the focused field
    // reports nothing, and the tap elsewhere only ends it.
    EXPECT_THAT(events, ElementsAre(Began, Changed, Ended, Returned, Began, Ended));

    field->focus();
    field->setVisible(false);
    test::advance(1);
    EXPECT_FALSE(field->isFocused());

    field->onEdit([&](EditEvent event) {
        if (event == Changed)
            field->removeFromParent();
    });
    field->focus();
    input().textTyped("b");
    // Asks the input and not the field, which may be gone once its handler has removed it.
    EXPECT_EQ(input().textFocus(), nullptr);
}

} // namespace
} // namespace engine
