/*
 * Keeps the items as the lasting source and rebuilds the child nodes from them whenever something
 * that affects the layout has changed. Changes only set m_needsLayout, so many insertions before a
 * drawing cost one layout. formatText first sorts the items into m_lines, using m_room as the
 * width still free in the last line, and formartRenderers then turns those lines into positioned
 * children. Clicks on labels come back through labelClicked, which stores the link's data before
 * it calls the listener.
 */
#include "game/tools/ui/RichTextUI.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Sprite.h"
#include "game/tools/BaseFunc.h"

#include <bit>

namespace {

constexpr float kLineSpacing = 2;
/// More than any line holds. Measuring no further keeps the layout of an enormous run linear.
constexpr std::size_t kMostMeasuredCharacters = 512;

/// Whether each character starts with a byte that can start one.
bool hasSoundLeadBytes(std::string_view text)
{
    // The count of leading one bits is the length of a UTF-8 character: 0 for ASCII, 2 to 4 for a
    // longer one. A count of 1 marks a continuation byte, which cannot start a character. The
    // continuation bytes themselves are stepped over unchecked.
    for (std::size_t i = 0; i < text.size();) {
        const int length = std::countl_one(static_cast<unsigned char>(text[i]));
        if (length == 1 || length > 4)
            return false;
        i += std::max(length, 1);
    }
    return true;
}

/// The start of a text of that width which fits into `room`.
std::string_view fittingStart(std::string_view text, float width, float fontSize, float room)
{
    // The share comes to room / width: 40 characters that are 400 wide, in a room of 100, give
    // 0.25 and so a first guess of 10. The clamp turns a negative room into no characters. The
    // width must not be 0.
    const float fittingShare = std::clamp(1 - (width - room) / width, 0.0f, 1.0f);
    auto count = static_cast<std::size_t>(fittingShare * static_cast<float>(engine::utf8::length(text)));
    // The estimate takes all characters to be equally wide; where it errs upwards the view would cut the last ones off.
    while (count > 0 && engine::textWidth(engine::utf8::prefix(text, count), fontSize) > room)
        --count;
    return engine::utf8::prefix(text, count);
}

/// The start of `text` without a word that it cuts in two, unless that word has a whole line to itself.
std::string_view wholeWords(std::string_view start, std::string_view text, bool startsLine)
{
    const auto isWordByte = [](unsigned char byte) { return byte > ' ' && byte < 0x80; };
    std::size_t end = start.size();
    // A cut right before a space takes the space along, so that the next line does not start with
    // it.
    if (end < text.size() && text[end] == ' ')
        return text.substr(0, end + 1);
    // Steps back while the cut has word bytes on both sides: "hello wo|rld" becomes "hello
    // |world". Bytes from 0x80 up are no word bytes, so Chinese text, for one, may still break
    // between any two characters.
    while (end > 0 && end < text.size() && isWordByte(text[end]) && isWordByte(text[end - 1]))
        --end;
    return end == 0 && startsLine ? start : text.substr(0, end);
}

float heightOf(const std::vector<engine::Ref<engine::Node>>& line)
{
    // A line without nodes is still kLineSpacing high.
    float height = 0;
    for (const engine::Ref<engine::Node>& node : line)
        height = std::max(height, node->height());
    return height + kLineSpacing;
}

} // namespace

void RichTextUI::insertElement(engine::Ref<RichItem> item)
{
    if (item)
        m_items.push_back(std::move(item));
    m_needsLayout = true;
}

// Appends to whatever the last line holds, with no break before the first paragraph. The later
// paragraphs count as continuation lines, so they are indented even if the first is not. The link
// fields are not copied, so these runs are not clickable.
void RichTextUI::insertParagraphs(const RichItemText& text)
{
    std::vector<std::string> lines;
    tools::My_SplitString(text.m_text, '\n', lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            insertNewLine();
        const auto line = RichItemText::create(text.m_tag, text.m_color, text.m_opacity, lines[i], text.m_fontSize,
                                               text.m_indent, text.m_indentFirstLine || i > 0);
        line->m_outlineColor = text.m_outlineColor;
        line->m_outlineSize = text.m_outlineSize;
        insertElement(line);
    }
}

void RichTextUI::insertNewLine()
{
    insertElement(RichItemNewLine::create(0));
}

void RichTextUI::clearAll()
{
    m_items.clear();
    m_needsLayout = true;
}

void RichTextUI::showItemByTag(int tag)
{
    // Choosing the same tag again costs no layout, and a layout that is already due stays due.
    m_needsLayout |= std::exchange(m_showTag, tag) != tag;
}

void RichTextUI::labelClicked(LinkLable& label)
{
    if (label.m_item) {
        m_strLinkData = label.m_item->m_linkData;
        m_strLinkText = label.m_item->m_text;
    }
    // The listener may release the last reference to this view or set another listener, so both
    // the view and the function are held until the call returns.
    const engine::Ref<Node> alive(this);
    if (const Listener listener = m_listener)
        listener(*this, RichTextEventType::LinkClicked);
}

void RichTextUI::prepareToDraw()
{
    if (m_needsLayout)
        formatText();
    ScrollView::prepareToDraw();
}

void RichTextUI::onSizeChanged()
{
    ScrollView::onSizeChanged();
    m_needsLayout = true;
}

void RichTextUI::formatText()
{
    removeAllChildren();
    // The placing methods write to m_lines.back(), so there must be a line before the first item.
    startLine();
    for (const engine::Ref<RichItem>& item : m_items) {
        // The breaks from insertNewLine have tag 0, so they remain under every filter.
        if (m_showTag != 0 && item->m_tag != 0 && item->m_tag != m_showTag)
            continue;
        switch (item->m_type) {
        case RichItem::Type::Text: placeText(static_cast<RichItemText&>(*item)); break;
        case RichItem::Type::NewLine: startLine(); break;
        case RichItem::Type::Image:
            placeNode(engine::Sprite::create(static_cast<RichItemImage&>(*item).m_picture));
            break;
        case RichItem::Type::Custom: placeNode(static_cast<RichItemCustom&>(*item).m_node); break;
        }
    }
    formartRenderers();

    m_needsLayout = false;
    m_scrollToTop ? jumpToStart() : jumpToEnd();
}

// Passing an item means that its text continues on the new line, whose room then shrinks by the
// indent. Beyond kMaxLines the oldest line is dropped, which keeps the end of a long history.
void RichTextUI::startLine(const RichItem* item)
{
    m_room = width();
    if (item)
        item->amendLeftSpaceWidth(m_room);
    m_lines.emplace_back();
    if (m_lines.size() > kMaxLines)
        m_lines.pop_front();
}

void RichTextUI::placeNode(const engine::Ref<engine::Node>& node)
{
    if (!node)
        return;
    // A node wider than the whole view is placed all the same. The room then turns negative, which
    // sends whatever has a width after it to the next line.
    if (node->width() > m_room)
        startLine();
    m_room -= node->width();
    m_lines.back().push_back(node);
}

void RichTextUI::placeText(RichItemText& item)
{
    // Items outlive a layout, so the flag is still cleared from the previous one.
    item.m_firstLinePending = true;
    const bool canBeCut = hasSoundLeadBytes(item.m_text);
    std::string_view rest = item.m_text;
    do {
        std::string_view part = engine::utf8::prefix(rest, kMostMeasuredCharacters);
        const float width = engine::textWidth(part, item.m_fontSize);
        const bool overflows = width > 0 && width > m_room;
        // Cutting malformed text could split it at a wrong byte. Such a run is shown only as far
        // as it fits; the rest is left out and a new line begins.
        if (overflows && !canBeCut)
            return startLine(&item);
        if (overflows)
            part = fittingStart(part, width, item.m_fontSize, m_room);
        if (overflows && m_keepWordsWhole)
            part = wholeWords(part, rest, m_lines.back().empty());
        // An empty line takes one character however narrow it is, so that every pass makes progress.
        if (part.empty() && m_lines.back().empty())
            part = engine::utf8::prefix(rest, 1);

        // An empty part has two meanings. If the text overflows, nothing fits behind what the line
        // already holds, and the same text is tried again on the next line. If it does not, the
        // text itself is empty and still gets its label.
        if (!part.empty() || !overflows)
            placeLabel(item, part);
        rest.remove_prefix(part.size());
        if (overflows)
            startLine(&item);
    } while (!rest.empty());
}

void RichTextUI::placeLabel(RichItemText& item, std::string_view text)
{
    const engine::Ref<LinkLable> label = LinkLable::create(text, item.m_fontSize);
    if (item.m_outlineSize != 0)
        label->setOutline(item.m_outlineColor, item.m_outlineSize);
    label->enableLinkLine(item.m_linkColor, item.m_linkLineWidth);
    label->setColor(item.m_color);
    label->setOpacity(item.m_opacity);
    label->m_delegate = this;
    label->m_item = &item;
    // This clears the pending first line, so it has to come before the startLine call that follows
    // an overflow.
    label->m_leftOffset = static_cast<int>(item.retractPixNum());
    m_room -= label->width();
    m_lines.back().push_back(label);
}

void RichTextUI::formartRenderers()
{
    float total = 0;
    for (const Line& line : m_lines)
        total += heightOf(line);
    setInnerSize({width(), total});

    float y = innerSize().height;
    int lineTag = 0;
    // Taking the lines out leaves m_lines empty for the next layout.
    for (const Line& line : std::exchange(m_lines, {})) {
        y -= heightOf(line);
        float x = 0;
        // Tags go up in tens for each line: the third line counts from 20. An underline shares the
        // tag of its label.
        int tag = lineTag;
        for (const engine::Ref<engine::Node>& node : line) {
            const auto* label = dynamic_cast<LinkLable*>(node.get());
            node->setAnchor({});
            node->setPosition(x + static_cast<float>(label ? label->m_leftOffset : 0), y);
            addChild(node, 1, tag);
            if (label && label->underline())
                addChild(label->underline(), 1, tag)->setPosition(label->position().x, y - 1);
            x += node->width();
            ++tag;
        }
        lineTag += 10;
    }
}
