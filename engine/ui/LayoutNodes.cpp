// The layout reader's makers, one for each type of node. LayoutReader.h lists their keys.

#include "engine/app/Director.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutEntry.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextButton.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 24;
constexpr float kDefaultOutlineWidth = 2;
constexpr Color kBackingFill{2, 12, 36, 150};

/// Covers the screen however its layout is placed, and also while that is scaled.
class Backing : public Panel {
protected:
    bool isHit(Vec2) const override { return true; }
    void draw(Renderer& renderer, const DrawState& state) override
    {
        if (const Color fill = fillColor(state); fill.a > 0)
            renderer.fillRect({}, Rect({}, visibleSize()), fill);
    }
};

/// The cache has logged which picture it is.
void requirePictures(bool found)
{
    if (!found)
        throw LayoutError("a picture is missing");
}

template <class T>
Ref<T> withPictures(Ref<T> node)
{
    requirePictures(node != nullptr);
    return node;
}

std::string textOf(LayoutEntry& entry, const char* key = "text")
{
    return entry.text(key).value_or("");
}

std::string requiredText(LayoutEntry& entry, const char* key)
{
    if (auto text = entry.text(key))
        return *text;
    throw LayoutError("\"" + std::string(key) + "\" is missing");
}

Size sizeOf(LayoutEntry& entry)
{
    return entry.size().value_or(Size());
}

Direction directionOf(LayoutEntry& entry)
{
    return static_cast<Direction>(entry.choice("direction", {"vertical", "horizontal"}).value_or(0));
}

void dressLabel(Label& label, LayoutEntry& entry)
{
    label.setFontSize(entry.number("fontSize").value_or(label.fontSize()));
    const float outlineWidth = entry.number("outlineWidth").value_or(kDefaultOutlineWidth);
    if (const auto outline = entry.color("outline"))
        label.setOutline(*outline, outlineWidth);
}

Ref<Node> dressPanel(Ref<Panel> panel, LayoutEntry& entry)
{
    const auto insets = entry.insets();
    if (const auto picture = entry.text("picture"))
        requirePictures(panel->setBackground(*picture, insets));
    if (const auto fill = entry.color("fill"))
        panel->setBackgroundColor(*fill);
    if (const auto clip = entry.flag("clip"))
        panel->setClipping(*clip);
    return panel;
}

void dressPicture(PictureWidget& widget, LayoutEntry& entry)
{
    const auto insets = entry.insets();
    const bool fit = entry.flag("fit").value_or(false);
    if (const auto size = entry.size())
        fit ? widget.setFitted(*size) : widget.setSliced(*size, insets);
    widget.setFlippedX(entry.flag("flipX").value_or(false));
}

Ref<Node> makePanel(LayoutEntry& entry)
{
    return dressPanel(Panel::create(sizeOf(entry)), entry);
}

Ref<Node> makeBacking(LayoutEntry& entry)
{
    const Ref<Backing> backing = makeRef<Backing>();
    backing->setSize(entry.size().value_or(visibleSize()));
    backing->setBackgroundColor(entry.color("fill").value_or(kBackingFill));
    backing->setTouchEnabled(true);
    return backing;
}

Ref<Node> makeImage(LayoutEntry& entry)
{
    const Ref<ImageView> image = withPictures(ImageView::create(textOf(entry, "picture")));
    dressPicture(*image, entry);
    return image;
}

Ref<Node> makeText(LayoutEntry& entry)
{
    const Ref<Label> label = Label::create({}, kDefaultFontSize);
    dressLabel(*label, entry);
    label->setDimensions(sizeOf(entry));
    label->setMaxWidth(entry.number("maxWidth").value_or(0));
    label->setAlignment(static_cast<Align>(entry.choice("align", {"left", "center", "right"}).value_or(0)),
                        static_cast<VAlign>(entry.choice("valign", {"top", "center", "bottom"}).value_or(0)));
    label->setText(textOf(entry));
    return label;
}

Ref<Node> makeLink(LayoutEntry& entry)
{
    const Ref<TextButton> link = TextButton::create({}, kDefaultFontSize);
    dressLabel(link->label(), entry);
    link->label().setMaxWidth(entry.number("maxWidth").value_or(0));
    link->setText(textOf(entry));
    return link;
}

Ref<Node> makeDigits(LayoutEntry& entry)
{
    const auto cell = entry.size("cell");
    if (!cell || cell->width < 1 || cell->height < 1)
        throw LayoutError("\"cell\" is missing or empty");
    const char first = entry.text("first").value_or("0")[0];
    return withPictures(CharMapLabel::create(textOf(entry), requiredText(entry, "picture"), *cell, first));
}

Ref<Node> makeButton(LayoutEntry& entry)
{
    const Ref<Button> button = withPictures(
        Button::create(requiredText(entry, "picture"), textOf(entry, "pressed"), textOf(entry, "disabled")));
    dressPicture(*button, entry);
    dressLabel(button->title(), entry);
    button->title().setColor(entry.color("textColor").value_or(kWhite));
    if (const auto offset = entry.point("textOffset"))
        button->setTitleOffset(*offset);
    button->setTitle(textOf(entry));
    return button;
}

Ref<Node> makeCheckBox(LayoutEntry& entry)
{
    const Ref<CheckBox> box =
        withPictures(CheckBox::create(requiredText(entry, "picture"), requiredText(entry, "mark")));
    box->setSelected(entry.flag("selected").value_or(false));
    return box;
}

Ref<Node> makeSlider(LayoutEntry& entry)
{
    const Ref<Slider> slider = withPictures(Slider::create(requiredText(entry, "picture"), requiredText(entry, "bar"),
                                                           requiredText(entry, "knob"), sizeOf(entry)));
    slider->setPercent(entry.integer("percent").value_or(0));
    return slider;
}

Ref<Node> makeBar(LayoutEntry& entry)
{
    const Ref<LoadingBar> bar =
        withPictures(LoadingBar::create(requiredText(entry, "picture"), entry.number("percent").value_or(0)));
    dressPicture(*bar, entry);
    return bar;
}

Ref<Node> makeScroll(LayoutEntry& entry)
{
    const Ref<ScrollView> view = ScrollView::create(sizeOf(entry), directionOf(entry));
    view->setInnerSize(entry.size("inner").value_or(Size()));
    return dressPanel(view, entry);
}

Ref<Node> makeList(LayoutEntry& entry)
{
    const Ref<ListView> list = ListView::create(sizeOf(entry), directionOf(entry));
    list->setSpacing(entry.number("spacing").value_or(0));
    return dressPanel(list, entry);
}

Ref<Node> makePages(LayoutEntry& entry)
{
    return dressPanel(PageView::create(sizeOf(entry)), entry);
}

Ref<Node> makeField(LayoutEntry& entry)
{
    const Size size = sizeOf(entry);
    const float fontSize = entry.number("fontSize").value_or(kDefaultFontSize);
    const auto picture = entry.text("picture");
    const Ref<TextField> field = picture ? Ref<TextField>(withPictures(EditBox::create(size, *picture, fontSize)))
                                         : TextField::create(size, fontSize);
    field->setPlaceholder(textOf(entry, "placeholder"));
    field->setTextColor(entry.color("textColor").value_or(entry.color("color").value_or(kWhite)));
    if (const auto color = entry.color("placeholderColor"))
        field->setPlaceholderColor(*color);
    field->setMaxLength(entry.integer("maxLength").value_or(0));
    field->setPassword(entry.flag("password").value_or(false));
    field->setMultiline(entry.flag("multiline").value_or(false));
    field->setText(textOf(entry));
    return field;
}

} // namespace

Ref<Node> buildLayoutNode(LayoutEntry& entry)
{
    static constexpr std::pair<std::string_view, Ref<Node> (*)(LayoutEntry&)> makers[] = {
        {"panel", makePanel},   {"backing", makeBacking}, {"image", makeImage},   {"text", makeText},
        {"link", makeLink},     {"digits", makeDigits},   {"button", makeButton}, {"checkbox", makeCheckBox},
        {"slider", makeSlider}, {"bar", makeBar},         {"scroll", makeScroll}, {"list", makeList},
        {"pages", makePages},   {"field", makeField},
    };
    const std::string type = entry.text("type").value_or("panel");
    for (const auto& [name, make] : makers) {
        if (name == type)
            return make(entry);
    }
    throw LayoutError("unknown type \"" + type + "\"");
}

} // namespace engine
