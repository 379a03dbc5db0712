/*
 * Swaps between two views of one text: the box's own line while it has the focus, and a wrapping
 * label the rest of the time. Edit events drive the swap, and the end of editing copies the text
 * into the label.
 */
#include "game/tools/ui/EditBoxLines.h"

#include "game/tools/ui/ViewKit.h"

engine::Ref<EditBoxLines> EditBoxLines::create(engine::Size size, const std::string& background,
                                               engine::Size labelDimensions, float fontSize)
{
    return engine::make<EditBoxLines>(size, background, labelDimensions, fontSize);
}

bool EditBoxLines::init(engine::Size size, const std::string& background, engine::Size labelDimensions, float fontSize)
{
    CHECK_TRUE_AS("EditBox::initWithSizeAndBackgroundSprite(size, pNormal9SpriteBg)",
                  EditBox::init(size, background, fontSize), false);
    auto* label = tools::ui::place(*this, engine::Label::create({}, fontSize), size.center(), 2);
    label->setTag(kLabelTag);
    label->setDimensions(labelDimensions);
    // The label is the view shown at first, so the box's own line stays hidden until an edit event
    // finds the box focused.
    setTextVisible(false);

    // A desktop has no native input to type in, so the box's own line stands in for it while the player types.
    onEdit([this, label = engine::Ref(label)](engine::EditEvent event) {
        setTextVisible(isFocused());
        label->setVisible(!isFocused());
        if (event == engine::EditEvent::Ended)
            editBoxEditingDidEnd();
    });
    return true;
}

void EditBoxLines::editBoxEditingDidEnd()
{
    tools::ui::setText(this, kLabelTag, "showTextLabel", text());
}
