#pragma once

#include "engine/ui/DragView.h"

namespace engine {

/// Pages side by side, turned by a swipe. Plain children are not pages: they stay where they are.
class PageView : public DragView {
public:
    static Ref<PageView> create(Size size);

    /// The page's bottom left corner goes to the view's.
    void addPage(Ref<Node> page);
    void removeAllPages();
    int pageCount() const { return static_cast<int>(content().children().size()); }
    /// Null outside the range.
    Node* page(int index) const;
    int currentPage() const { return m_current; }
    /// An index outside the range is ignored.
    void scrollToPage(int index);
    /// Called when the view comes to rest on a page.
    void onPageTurned(std::function<void(int index)> handler) { m_handler = std::move(handler); }

protected:
    bool scrollByWheel(float notches) override;
    void draggedBy(float distance) override;
    void released(float speed) override;

private:
    int m_current = 0;
    std::function<void(int)> m_handler;
};

} // namespace engine
