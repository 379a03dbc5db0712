#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A label as a widget, for text that is clicked; it has its label's size and is drawn in its own colour. Text that
/// is only read is a plain `Label` or `CharMapLabel`, in layouts too.
class TextButton : public Widget {
public:
    static Ref<TextButton> create(std::string_view text, float fontSize);

    const std::string& text() const { return m_label->text(); }
    void setText(std::string_view text);
    Label& label() { return *m_label; }

protected:
    void prepareToDraw() override;

private:
    Label* m_label = nullptr;
};

} // namespace engine
