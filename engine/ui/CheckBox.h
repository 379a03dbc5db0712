#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

/// A box that a click ticks and unticks.
class CheckBox : public PictureWidget {
public:
    /// `mark` is drawn over `box` while selected. Null when a picture is missing.
    static Ref<CheckBox> create(const std::string& box, const std::string& mark);

    bool isSelected() const { return m_mark->isVisible(); }
    /// Does not call the handler.
    void setSelected(bool selected) { m_mark->setVisible(selected); }
    void onChanged(std::function<void(bool selected)> handler) { m_handler = std::move(handler); }

protected:
    void react(TouchPhase phase, const Touch& touch) override;
    void prepareToDraw() override;

private:
    Sprite* m_mark = nullptr;
    std::function<void(bool)> m_handler;
};

} // namespace engine
