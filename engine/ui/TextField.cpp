#include "engine/ui/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kDefaultFontSize = 24;
constexpr Color kPlaceholderColor{150, 180, 210};
constexpr Size kBackingMargin{14, 10};
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kBlinkTimer = "caret";
constexpr std::string_view kPasswordDot = "\u2022";
constexpr char32_t kBrokenCharacter = 0xfffd;
/// Bounds a field without a limit of its own against an enormous paste.
constexpr std::size_t kLongestText = 4096;

} // namespace

Ref<TextField> TextField::create(Size size, float fontSize, std::string_view placeholder)
{
    Ref<TextField> field = makeRef<TextField>();
    field->setSize(size);
    field->setFontSize(fontSize);
    field->setPlaceholder(placeholder);
    return field;
}

TextField::TextField()
    : m_backing(addPart(Panel::create())), m_window(addPart(Panel::create())),
      m_label(m_window->addChild(Label::create({}, kDefaultFontSize))),
      m_placeholder(m_window->addChild(Label::create({}, kDefaultFontSize))),
      m_caret(m_window->addChild(Sprite::createSolid({1, 1})))
{
    m_window->setClipping(true);
    m_label->setAnchor({0, 1});
    m_placeholder->setAnchor({0, 1});
    m_placeholder->setColor(kPlaceholderColor);
    m_caret->setAnchor({});
    m_caret->setVisible(false);
    setTouchEnabled(true);
}

TextField::~TextField()
{
    input().forgetTextReceiver(this);
}

void TextField::setText(std::string_view text)
{
    m_text = text;
    std::string dots;
    for (std::size_t count = m_password ? utf8::length(m_text) : 0; count > 0; --count)
        dots += kPasswordDot;
    m_label->setText(m_password ? dots : m_text);
}

void TextField::setPlaceholder(std::string_view placeholder)
{
    m_placeholder->setText(placeholder);
}

void TextField::setTextColor(Color color)
{
    m_label->setColor(color);
    m_label->setOpacity(color.a);
    m_caret->setColor(color);
}

void TextField::setPlaceholderColor(Color color)
{
    m_placeholder->setColor(color);
}

void TextField::setFontSize(float fontSize)
{
    m_label->setFontSize(fontSize);
    m_placeholder->setFontSize(fontSize);
}

void TextField::setPassword(bool password)
{
    m_password = password;
    setText(std::string(m_text));
}

void TextField::setMultiline(bool multiline)
{
    m_multiline = multiline;
    onSizeChanged();
}

bool TextField::setBacking(const std::string& picture)
{
    m_margin = kBackingMargin;
    onSizeChanged();
    return m_backing->setBackground(picture);
}

void TextField::onSizeChanged()
{
    const Vec2 corner(m_margin.width, m_multiline ? m_margin.height : 0);
    const Size room(std::max(width() - 2 * corner.x, 0.0f), std::max(height() - 2 * corner.y, 0.0f));
    m_backing->setSize(size());
    m_window->setPosition(corner);
    m_window->setSize(room);

    const Size wrap(m_multiline ? std::max(room.width - kCaretWidth, 1.0f) : 0, 0);
    m_label->setDimensions(wrap);
    m_placeholder->setDimensions(wrap);
    m_placeholder->setMaxWidth(m_multiline ? 0 : room.width);
}

void TextField::prepareToDraw()
{
    const Size room = m_window->size();
    const float line = lineHeight(m_label->fontSize());
    const float firstLineTop = m_multiline ? room.height : (room.height + line) / 2;
    m_placeholder->setVisible(m_text.empty());
    m_placeholder->setPosition(isFocused() ? kCaretWidth : 0,
                               m_multiline ? room.height : (room.height + m_placeholder->height()) / 2);

    // From the label's top left. While the player types, the text slides so that its end stays in view.
    const Vec2 end = m_text.empty() ? Vec2(0, -line) : m_label->endOfText() - Vec2(0, m_label->height());
    Vec2 corner(0, firstLineTop);
    if (isFocused() && m_multiline)
        corner.y = std::max(corner.y, -end.y);
    else if (isFocused())
        corner.x = std::min(0.0f, room.width - kCaretWidth - end.x);
    m_label->setPosition(corner);

    // The caret's picture is one point square.
    constexpr float kCaretShare = 0.8f;
    m_caret->setScale(kCaretWidth, line * kCaretShare);
    m_caret->setPosition(corner + end + Vec2(0, line * (1 - kCaretShare) / 2));
}

void TextField::react(TouchPhase phase, const Touch&)
{
    if (phase == TouchPhase::Ended)
        focus();
}

void TextField::focus()
{
    if (isFocused())
        return;
    const Ref<Node> alive(this);
    input().setTextFocus(this, toWorld().apply(Rect({}, size())));
    m_clicksElsewhere = input().addTouchListener(std::numeric_limits<int>::min(), {.began = [this](const Touch& touch) {
                                                     if (!isHit(touch.position))
                                                         blur();
                                                     return false;
                                                 }});
    restartCaret();
    report(EditEvent::Began);
}

void TextField::blur()
{
    if (isFocused())
        input().setTextFocus(nullptr);
}

bool TextField::isFocused() const
{
    return input().textFocus() == this;
}

void TextField::focusLost()
{
    stopEditing();
    report(EditEvent::Ended);
}

/// Leaves without an event: whoever would hear it is going away too.
void TextField::onExit()
{
    Widget::onExit();
    input().forgetTextReceiver(this);
    stopEditing();
}

void TextField::stopEditing()
{
    m_clicksElsewhere.reset();
    timers().cancel(kBlinkTimer);
    m_caret->setVisible(false);
}

void TextField::restartCaret()
{
    m_caret->setVisible(true);
    timers().cancel(kBlinkTimer);
    timers().every(kBlinkTimer, kBlinkSeconds, [this] {
        m_caret->setVisible(!m_caret->isVisible());
        if (!isShown())
            blur();
    });
}

void TextField::insertText(std::string_view text)
{
    const std::size_t limit = m_maxLength > 0 ? static_cast<std::size_t>(m_maxLength) : kLongestText;
    std::string result = m_text;
    for (std::size_t length = utf8::length(m_text), position = 0; length < limit && position < text.size();) {
        const std::size_t start = position;
        const char32_t character = utf8::next(text, position);
        const bool isControl = character < ' ' || character == 0x7f;
        if (character == kBrokenCharacter || (isControl && !(character == '\n' && m_multiline)))
            continue;
        result += text.substr(start, position - start);
        ++length;
    }
    edited(std::move(result));
}

void TextField::deleteBackward()
{
    std::string result = m_text;
    utf8::popBack(result);
    edited(std::move(result));
}

void TextField::enterPressed()
{
    if (m_multiline)
        return insertText("\n");
    const Ref<Node> alive(this);
    blur();
    report(EditEvent::Returned);
}

void TextField::edited(std::string text)
{
    if (text == m_text)
        return;
    setText(text);
    restartCaret();
    report(EditEvent::Changed);
}

void TextField::report(EditEvent event)
{
    const Ref<Node> alive(this);
    if (const auto handler = m_handler)
        handler(event);
}

Ref<EditBox> EditBox::create(Size size, const std::string& background, float fontSize)
{
    return make<EditBox>(size, background, fontSize);
}

bool EditBox::init(Size size, const std::string& background, float fontSize)
{
    setSize(size);
    setFontSize(fontSize);
    return setBacking(background);
}

} // namespace engine
