// One line's piece of a RichTextUI's text run. As a link it is underlined and tells its delegate of clicks.
#pragma once

#include "engine/scene/Label.h"
#include "game/tools/ui/RichItem.h"

class LinkLable;

class LableDelegate {
public:
    virtual void labelClicked(LinkLable& label) = 0;

protected:
    ~LableDelegate() = default;
};

class LinkLable : public engine::Label {
public:
    static engine::Ref<LinkLable> create(std::string_view text, float fontSize, engine::Size dimensions = {},
                                         engine::Align align = engine::Align::Left,
                                         engine::VAlign verticalAlign = engine::VAlign::Top);

    /// A width other than 0 makes the underline, and makes the label clickable wherever it is visible and uncovered.
    void enableLinkLine(engine::Color color, std::uint8_t lineWidth);
    /// Null unless the label is a link. Whoever places the label places this too.
    const engine::Ref<engine::Node>& underline() const { return m_underline; }

    LableDelegate* m_delegate = nullptr;
    engine::Ref<RichItemText> m_item;
    int m_leftOffset = 0;

private:
    engine::Ref<engine::Node> m_underline;
    bool m_scrolledAway = false; ///< The present touch became a drag of the view.
};
