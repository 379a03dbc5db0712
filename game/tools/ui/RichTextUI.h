// A scrolling view of wrapped rich text, for chats and histories: items are appended as messages arrive, and laid out
// before the next drawing. Give it its size with `setSize`. It shows the last 200 lines.
#pragma once

#include "engine/ui/ScrollView.h"
#include "game/tools/ui/LinkLable.h"

#include <deque>

enum class RichTextEventType { LinkClicked };

class RichTextUI : public engine::ScrollView, public LableDelegate {
public:
    using Listener = std::function<void(RichTextUI& sender, RichTextEventType)>;

    static constexpr std::size_t kMaxLines = 200;

    static engine::Ref<RichTextUI> create() { return engine::makeRef<RichTextUI>(); }

    /// A null item is ignored.
    void insertElement(engine::Ref<RichItem> item);
    /// Inserts a run in the colour, size and indent of `text` for each of its lines.
    void insertParagraphs(const RichItemText& text);
    void insertNewLine();
    void clearAll();
    /// Shows only the items of this tag and of tag 0; 0 shows all.
    void showItemByTag(int tag);
    /// Whether a new layout shows its top, rather than its bottom.
    void setScrollToTop(bool toTop) { m_scrollToTop = toTop; }
    /// Whether Latin text wraps between words, rather than wherever the line is full.
    void setKeepWordsWhole(bool keep) { m_keepWordsWhole = keep; }
    void addEventListenerRichText(Listener listener) { m_listener = std::move(listener); }
    std::string getDescription() const { return "RichTextUI"; }

    /// Lays the items out now.
    void formatText();
    void labelClicked(LinkLable& label) override;

    /// Of the link that was clicked last.
    std::string m_strLinkData;
    std::string m_strLinkText;

protected:
    void prepareToDraw() override;
    void onSizeChanged() override;

private:
    using Line = std::vector<engine::Ref<engine::Node>>;

    void startLine(const RichItem* item = nullptr);
    void placeNode(const engine::Ref<engine::Node>& node);
    void placeText(RichItemText& item);
    void placeLabel(RichItemText& item, std::string_view text);
    void formartRenderers();

    int m_showTag = 0;
    bool m_needsLayout = true;
    bool m_scrollToTop = false;
    bool m_keepWordsWhole = false;
    std::vector<engine::Ref<RichItem>> m_items;
    Listener m_listener;

    // Only during a layout.
    std::deque<Line> m_lines;
    float m_room = 0;
};
