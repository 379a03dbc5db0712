// The chat window's input area, which grows upward as the typed line wraps.
#include "game/hall/customer_service/CCustomerService.h"

#include "game/hall/customer_service/EditBoxDelegateEx.h"
#include "game/tools/Check.h"
#include "game/tools/NodeFunc.h"

using namespace engine;

namespace {

// The setMaxLength limit of the edit box. The wrapping label copies the box's text, so this also
// bounds how far the input area can grow.
constexpr int kLongestLine = 120;
constexpr float kFontSize = 32;
constexpr Color kTextColor{131, 131, 131};
constexpr float kFrameMargins = 20;
constexpr int kLabelZ = 4;
constexpr int kEditBoxZ = 20;

} // namespace

// Has to run before initInputArea, whose last steps reach placeCaret and read m_editBox there.
void CCustomerService::CreateExitBox()
{
    const Node& frame = widget(kInputFrame);
    const Size size(frame.width() - kFrameMargins, frame.height() + 30);
    m_editBox = m_root->addChild(TextField::create(size, kFontSize), kEditBoxZ, kEditBox);
    m_editBox->setPosition(frame.position() + Vec2(0, 14));
    m_editBox->setMaxLength(kLongestLine);
    m_editBox->setTextVisible(false);
    m_editBox->setVisible(false);

    EditBoxDelegateEx::attachTo(*m_editBox);
    // The comparison drops events that other boxes post under the same notification.
    const auto follow = [this](EditBoxDelegateEx::Notification event, void (CCustomerService::*handler)()) {
        observe(event, [this, handler](const TextField& box) {
            if (&box == m_editBox)
                (this->*handler)();
        });
    };
    follow(EditBoxDelegateEx::kEditingDidBegin, &CCustomerService::editBoxEditingDidBegin);
    follow(EditBoxDelegateEx::kTextChanged, &CCustomerService::editBoxTextChanged);
    follow(EditBoxDelegateEx::kEditingDidEnd, &CCustomerService::editBoxEditingDidEnd);
}

void CCustomerService::initInputArea()
{
    const Node& frame = widget(kInputFrame);
    // The label is anchored at its left edge, half way up. For a frame 620 wide it starts 310 left
    // of the frame's position and wraps at 600.
    m_inputLabelAt = frame.position() + Vec2(-frame.width() / 2, frame.height() + 20);
    m_inputLabel = m_root->addChild(Label::create({}, kFontSize), kLabelZ, kInputLabel);
    m_inputLabel->setAnchor({0, 0.5});
    m_inputLabel->setColor(kTextColor);
    m_inputLabel->setDimensions({frame.width() - kFrameMargins, 0});

    // Places at rest, from which growInputArea computes, so repeated calls do not add up.
    m_inputBarAt = widget(kInputBar).position();
    for (const WidgetTag tag : {kInputPanel, kInputBackground, kInputRim})
        m_growing.push_back({&widget(tag), widget(tag).position(), widget(tag).size()});
    // Gives the label its first position, so the places at rest must be recorded by now.
    Reduction();
    tools::CreateSwallowTouchEvent(&widget(kInputBackground), [this](const Touch& touch) { return touchBegan(touch); });
}

// The background is among the widgets that grow, so the area that takes the touch grows with the
// text.
bool CCustomerService::touchBegan(const Touch& touch)
{
    if (!widget(kInputBackground).containsWorldPoint(touch.position))
        return false;
    m_editBox->focus();
    return true;
}

// The label keeps the line between edits, so the box is refilled from it. The box must be visible
// before placeCaret, which takes that as the sign of editing.
void CCustomerService::editBoxEditingDidBegin()
{
    m_editBox->setVisible(true);
    m_editBox->setText(m_inputLabel->text());
    placeCaret();
}

void CCustomerService::editBoxTextChanged()
{
    m_inputLabel->setText(m_editBox->text());
    LOG_INFO("input height:%.0f", m_inputLabel->height());
    // One line adds nothing. With a line height of 40, three lines measure 120 and add 80; the
    // clamp keeps an empty label from shrinking the area.
    growInputArea(std::max(m_inputLabel->height() - lineHeight(kFontSize), 0.0f));
}

void CCustomerService::editBoxEditingDidEnd()
{
    m_editBox->setVisible(false);
    placeCaret();
}

// For 80 extra, the bar rises by 80, while the label and the growing widgets rise by 40. As the
// label is anchored half way up, its lower edge stays put. Zero restores the layout at rest.
void CCustomerService::growInputArea(float extraHeight)
{
    const Vec2 rise(0, extraHeight);
    widget(kInputBar).setPosition(m_inputBarAt + rise);
    m_inputLabel->setPosition(m_inputLabelAt + rise / 2);
    for (const GrowingWidget& growing : m_growing) {
        growing.node->setPosition(growing.position + rise / 2);
        growing.node->setSize({growing.size.width, growing.size.height + extraHeight});
    }
    placeCaret();
}

void CCustomerService::placeCaret()
{
    const bool isEmpty = m_inputLabel->text().empty();
    // The caret is a child of the root like the label, so the end of the text is converted from
    // label to parent coordinates.
    const Vec2 end = m_inputLabel->toParent().apply(m_inputLabel->endOfText()) + Vec2(0, lineHeight(kFontSize) / 2);
    widget(kCaret).setPosition(isEmpty ? m_inputLabelAt : end);
    widget(kCaret).setVisible(m_editBox->isVisible());
    widget(kPlaceholder).setVisible(isEmpty && !m_editBox->isVisible());
}
