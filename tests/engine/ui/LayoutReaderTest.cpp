/*
 * Writes small JSON layouts into the test package, loads them and checks the widgets, pixels or
 * logged errors that result. The fixture writes each text under the name layout.json, so a test
 * reads back the latest one, and a layout that includes that name includes itself. One long layout
 * builds the kit's styles side by side for a screenshot, with the parts that need code added
 * afterwards.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichLine.h"
#include "engine/ui/TextField.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Layouts : public test::EngineTest {
protected:
    Ref<Panel> load(std::string_view json)
    {
        package.write("layout.json", json);
        return loadLayout("layout.json");
    }
};

TEST_F(Layouts, StylesAndIncludesGiveDefaultsAndSharesFollowTheParent)
{
    package.write("frame.json", R"({"size": [100, 100], "name": "frame", "children": [{"tag": 1}]})");
    // The included file gives the size, the name and a first child. This layout replaces the size,
    // keeps the name and adds its own child after the included one. The comment within the JSON
    // must be skipped by the parser.
    const Ref<Panel> root = load(R"({"include": "frame.json", "size": ["50%", 200], "children": [ // a comment
        {"style": "okButton", "tag": 2, "at": ["100%-20", "25%+5"], "text": "Go", "enabled": false}]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "frame");
    EXPECT_EQ(root->children()[0]->tag(), 1);

    Button* button = root->child<Button>(2);
    ASSERT_TRUE(button);
    // Shares are taken from the parent, here half the visible width by 200. So x is 100% of that
    // half less 20, and y is 25% of 200 plus 5, which is 55.
    EXPECT_EQ(button->position(), Vec2(visibleSize().width / 2 - 20, 55));
    // The layout states no size, so this one comes by way of the okButton style.
    EXPECT_EQ(button->size(), Size(180, 72));
    EXPECT_EQ(button->title().text(), "Go");
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(Layouts, ABackingCoversTheScreenWhereverItsLayoutIs)
{
    Panel* behind = scene().addChild(load(R"({"fill": "#ffffff"})"));
    // Stands behind the dialog and must stay untouched: the backing has to take the tap itself.
    behind->onClick([] { ADD_FAILURE() << "a touch got through"; });
    // A small dialog, far from the corner and at half scale. The point (5, 5) lies well outside
    // it, so it turns blue and takes the tap only if the backing makes up for its parent's
    // position and scale.
    Panel* dialog = scene().addChild(load(R"({"size": [10, 10], "at": [600, 400], "scale": 0.5,
                                              "children": [{"type": "backing", "fill": "#0000ff"}]})"));
    ASSERT_TRUE(dialog);
    test::tap({5, 5});
    EXPECT_EQ(pixelAt({5, 5}), (Color{0, 0, 255}));
}

TEST_F(Layouts, ABrokenFileSaysWhatIsWrongAndGivesNull)
{
    log.allow("missing file");
    package.write("cut.json", "{");
    // Each layout is paired with a piece of the error it must log. An error within an included
    // file names that file, as with cut.json, while the layout that includes itself has to end at
    // a depth limit instead of recursing on.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"size": [1, )", "parse error"},
        {"[]", "holds no object"},
        {R"({"type": "text"})", "the root is no panel"},
        {R"({"children": [{"type": "knob"}]})", "unknown type \"knob\""},
        {R"({"children": [{"type": "text", "fontsize": 3}]})", "unknown key \"fontsize\""},
        {R"({"children": [7]})", "7 is no object"},
        {R"({"style": "baroque"})", "unknown style \"baroque\""},
        {R"({"style": 4})", "must be string"},
        {R"({"include": "layout.json"})", "nested too deeply"},
        {R"({"include": "absent.json"})", "cannot read absent.json"},
        {R"({"include": "cut.json"})", "cut.json: "},
        {R"({"at": ["50", 0]})", "\"at\" is"},
        {R"({"fill": "#12345"})", "\"fill\" is"},
        {R"({"tag": "1"})", "\"tag\" is"},
        {R"({"picture": "absent.png"})", "a picture is missing"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_FALSE(load(json)) << json;
        // Exactly one matching error: neither silence nor the same complaint repeated at several
        // levels will do.
        EXPECT_EQ(log.takeErrors(complaint), 1) << json;
    }
    // The outer file is reported as broken once for each of the 15 cases, even where the mistake
    // sits in an included file.
    EXPECT_EQ(log.count("broken layout layout.json"), static_cast<int>(std::size(cases)));
}

/// Also the scene to look at after a change to a widget or to the kit's styles.
TEST_F(Layouts, EveryWidget)
{
    Panel* root = scene().addChild(
        load(R"({"fill": "#1878b8", "children": [{"size": [1180, 620], "at": [50, 30], "name": "dialog", "children": [
      {"style": "dialog"}, {"style": "ribbon"}, {"style": "dialogTitle", "text": "Every widget"}, {"style": "close"},
      {"style": "okButton", "at": [140, 520]},
      {"style": "blueButton", "at": [330, 520], "text": "A title that is too long"},
      {"style": "redButton", "at": [140, 440], "text": "Not bright", "name": "dull"},
      {"style": "smallYellowButton", "at": [330, 440], "text": "Pressed", "name": "pressed"},
      {"style": "tab", "at": [140, 365], "text": "Open", "name": "open"}, {"style": "tab", "at": [310, 365], "text": "Closed"},
      {"style": "check", "at": [80, 295], "selected": true}, {"style": "radio", "at": [140, 295]},
      {"style": "switch", "at": [240, 295], "selected": true}, {"style": "link", "at": [365, 295], "text": "A link"},
      {"style": "slider", "at": [230, 230], "percent": 35},
      {"style": "track", "at": [230, 175]}, {"style": "progress", "at": [230, 175], "percent": 70},
      {"type": "digits", "picture": "hall/room/digits.png", "cell": [24, 34], "text": "2048", "at": [120, 110]},
      {"type": "image", "picture": "ui/icon/coin.png", "size": [120, 56], "fit": true, "at": [220, 110]},
      {"style": "amount", "text": "1,250", "at": [295, 110]},
      {"style": "input", "at": [630, 520], "placeholder": "Placeholder"},
      {"style": "input", "at": [630, 455], "text": "secret", "password": true},
      {"style": "input", "at": [630, 390], "text": "Typing slides a long line so that its end shows", "name": "typing"},
      {"style": "input", "at": [630, 295], "size": [360, 110], "multiline": true, "text": "Several lines wrap at words, 捕鱼 too."},
      {"style": "hint", "at": [630, 205], "size": [340, 0], "align": "center", "text": "A hint that wraps and stays centred in its box"},
      {"type": "pages", "at": [850, 50], "size": [280, 150], "picture": "ui/well.png", "name": "pages"},
      {"type": "list", "at": [850, 220], "size": [280, 330], "picture": "ui/well.png", "spacing": 6, "children": [
        {"style": "row", "size": [264, 72]}, {"style": "card", "size": [264, 72]}, {"style": "paper", "size": [264, 72]},
        {"style": "plate", "size": [264, 44]}, {"style": "popup", "size": [264, 100]}]}]}]})"));
    ASSERT_TRUE(root);
    // The names in the layout are the handles for what is set in code: a dull button, a
    // highlighted tab and a page.
    root->find<Button>("dull")->setBright(false);
    root->find<Button>("open")->setHighlighted(true);
    root->find<PageView>("pages")->addPage(Sprite::create("ui/icon/chest.png"));

    // The line and the menu hang on the root, not on the dialog, so moving the dialog does not
    // carry them along.
    RichLine* line = root->addChild(RichLine::create());
    line->setPosition(520, 130);
    line->addText("One ", 32, {255, 228, 92});
    line->addElement(Sprite::create("ui/glyph/star.png"));
    line->addText(" rich line", 22, kWhite);
    Menu* menu = root->addChild(Menu::create({MenuItem::createText("Menu item", {})}));
    menu->setPosition(680, 100);
    // The widgets were placed for 1280 x 720: keep them in the middle of a wider or taller screen.
    const Vec2 margin = (Vec2(visibleSize().width, visibleSize().height) - Vec2(1280, 720)) / 2;
    // On a screen of 1600 x 720 the margin is (160, 0). The dialog's children move with it, so
    // three moves are enough. The casts give the braced list a single element type, which it needs
    // to be deduced.
    for (Node* node : {root->find("dialog"), static_cast<Node*>(line), static_cast<Node*>(menu)})
        node->setPosition(node->position() + margin);

    Node* pressed = root->find("pressed");
    // Stays down, so that the screenshot shows the pressed look. It comes after the move because
    // it needs the button's final place.
    input().touchBegan(pressed->worldPosition());
    root->find<TextField>("typing")->focus();
    test::screenshot("every-widget");
    // A rough sign that the widgets were drawn: the corner shows the root's plain fill, and the
    // button must differ from it.
    EXPECT_NE(pixelAt(pressed->worldPosition()), pixelAt({5, 5}));
}

} // namespace
} // namespace engine
