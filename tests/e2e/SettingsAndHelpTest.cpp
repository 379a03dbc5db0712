// The two dialogs that lobby and table share as they are.
#include "engine/audio/Audio.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "game/app/App.h"
#include "game/commonView/SetingLayer.h"
#include "game/commonView/UIHelp.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "tests/e2e/harness/TableTest.h"

namespace e2e {
namespace {

using engine::audio;

// Both dialogs are reached from the lobby and from the table's menu. The helpers look nodes up in
// the dialog that is open now, so they may be called only while it is shown.
class SettingsAndHelpTest : public TableTest {
protected:
    // Turns a percentage into a point on the slider, at half its height, and taps there: 70 means
    // 0.7 of the width from the left.
    void slideTo(int percent)
    {
        const engine::Node* slider = named("volume");
        tap(slider->localToWorld({slider->width() * percent / 100.0, slider->height() / 2}));
    }
    static engine::Vec2 knob() { return shown<SetingLayer>()->child(0)->child(SetingLayer::kKnob)->position(); }
    static engine::Node& helpPart(UIHelp::Tag tag) { return *shown<UIHelp>()->child(UIHelp::kRoot)->child(tag); }
};

TEST_F(SettingsAndHelpTest, VolumeAndMuteCarryFromTheLobbyToTheTable)
{
    logIn();
    tap("setBtn");
    runFor(0.5f);
    slideTo(70);
    EXPECT_NEAR(audio().musicVolume(), 0.7, 0.05);
    screenshot("settings-on");
    // Kept from the lobby, to compare with the knob of the dialog that is opened later at the
    // table.
    const engine::Vec2 knobOn = knob();
    tap("soundSwitch");
    EXPECT_FALSE(app::globalData().isAudible());
    EXPECT_EQ(audio().currentMusic(), "");
    tapText("Settings");
    ASSERT_TRUE(shown<SetingLayer>()) << "a touch on the panel leaves it open";
    tap(engine::Vec2(40, 300));
    EXPECT_FALSE(shown<SetingLayer>());

    sitDown();
    tapMenu(fish::UIMenuLayer::kSettings);
    screenshot("settings-off");
    EXPECT_NEAR(shown<engine::Slider>()->percent(), 70, 5);
    // The switch was turned off in the lobby, so the new dialog has to start with its knob 120 to
    // the right of the "on" position, and the music stays silent.
    EXPECT_EQ(knob(), knobOn + engine::Vec2(120, 0));
    EXPECT_EQ(audio().currentMusic(), "");
    slideTo(20);
    EXPECT_NEAR(audio().musicVolume(), 0.2, 0.05);
    tap("soundSwitch");
    EXPECT_EQ(knob(), knobOn);
    EXPECT_TRUE(app::globalData().isAudible());
    EXPECT_NE(audio().currentMusic(), "");
    tap(engine::Vec2(200, 300));
    EXPECT_EQ(requestCount(room_msg::ShootBulletReq), 0) << "the closing touch must not fire";
}

TEST_F(SettingsAndHelpTest, EachHelpTabShowsItsPageAlone)
{
    // An unlikely rate, set before the login, shows that the page takes its figures from the
    // server's rules.
    rules.fish[23].rate = 777;
    logIn();
    tap("helpBtn");
    runFor(0.5f);
    EXPECT_THAT(shownTexts(named("listView")), testing::IsSupersetOf({"Red Fish", "X2", "Giant Whale", "X777"}));

    const std::pair<std::string, const char*> pages[] = {{"fishes", "Giant Whale"},
                                                         {"help", "Tap the sea to fire, and hold"},
                                                         {"about", "Four cannons"},
                                                         {"property", "Voucher:"}};
    for (const auto& page : pages) {
        tap(page.first + "Button");
        screenshot("help-" + page.first);
        // Compares addresses, so a text may be visible only when its own page is open. Four tabs
        // with four texts each make 16 checks.
        for (const auto& other : pages)
            EXPECT_EQ(showsText(other.second), &other == &page) << other.second << " on " << page.first;
    }

    // The reference is used across two changes of tab below, so the list must survive them. A node
    // of another type would throw here.
    auto& items = dynamic_cast<engine::ListView&>(helpPart(UIHelp::kPropertyList));
    EXPECT_TRUE(helpPart(UIHelp::kArrow).isVisible());
    // A drag over 480 points, then two seconds for the list to come to rest. The arrow must be
    // gone afterwards.
    test::drag(items.localToWorld({300, 60}), items.localToWorld({300, 540}));
    runFor(2);
    EXPECT_FALSE(helpPart(UIHelp::kArrow).isVisible());
    tap("fishesButton");
    tap("propertyButton");
    // Leaving the tab and coming back starts the list at its beginning again.
    EXPECT_EQ(items.scrollOffset(), 0);

    // A touch in the corner has to leave the dialog open, since the next step still needs its
    // close button.
    tap(engine::Vec2(20, 20));
    tap("closeButton");
    EXPECT_FALSE(shown<UIHelp>());
}

TEST_F(SettingsAndHelpTest, TheHelpAtTheTableHasTheServersRates)
{
    // Set before sitting down, so that the rate is in place when the client gets the rules for the
    // table.
    rules.fish[0].rate = 555;
    sitDown();
    tapMenu(fish::UIMenuLayer::kHelp);
    EXPECT_EQ(allShown<UIHelp>().size(), 1u);
    EXPECT_TRUE(showsText("X555"));
    shown<UIHelp>()->find<engine::ListView>("listView")->jumpToEnd();
    screenshot("help-table");
}

} // namespace
} // namespace e2e
