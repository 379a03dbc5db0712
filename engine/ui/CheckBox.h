#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A box that a click ticks and unticks.
class CheckBox : public Widget {
public:
    /// `mark` is drawn over `box` while selected. Null when a picture is missing.
    static Ref<CheckBox> create(const std::string& box, const std::string& mark);

    bool isSelected() const;
    /// Does not call the handler.
    void setSelected(bool selected);
    void onChanged(std::function<void(bool selected)> handler);
};

} // namespace engine
