#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// Pages side by side, turned by a swipe. Plain children are not pages: they stay where they are.
class PageView : public Panel {
public:
    static Ref<PageView> create(Size size);

    /// The page's bottom left corner goes to the view's.
    void addPage(Ref<Node> page);
    void removeAllPages();
    int pageCount() const;
    /// Null outside the range.
    Node* page(int index) const;
    int currentPage() const;
    /// An index outside the range is ignored.
    void scrollToPage(int index);
    /// Called when the view comes to rest on a page.
    void onPageTurned(std::function<void(int index)> handler);
};

} // namespace engine
