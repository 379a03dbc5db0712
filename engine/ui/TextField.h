#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Panel.h"

namespace engine {

enum class EditEvent { Began, Changed, Returned, Ended };

/// Text that the player types, with a caret. A click gives it the keyboard, and a click elsewhere takes it away. Enter
/// reports `Ended` and then `Returned`, or starts a new line when there may be several.
class TextField : public Widget, private TextReceiver {
public:
    static Ref<TextField> create(Size size, float fontSize, std::string_view placeholder = {});
    TextField();
    ~TextField() override;

    const std::string& text() const { return m_text; }
    /// Not limited by the greatest length, and reports no event.
    void setText(std::string_view text);
    void setPlaceholder(std::string_view placeholder);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    void setFontSize(float fontSize);
    /// Limits typing, in characters. 0 is no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    void setPassword(bool password);
    /// Wraps from the top, instead of sliding one line along.
    void setMultiline(bool multiline);
    void setTextVisible(bool visible) { m_window->setVisible(visible); }

    void focus();
    void blur();
    bool isFocused() const;
    void onEdit(std::function<void(EditEvent)> handler) { m_handler = std::move(handler); }

protected:
    /// Puts a nine-slice picture behind the text, and keeps the text off its rim.
    bool setBacking(const std::string& picture);

    void react(TouchPhase phase, const Touch& touch) override;
    void prepareToDraw() override;
    void onSizeChanged() override;
    void onExit() override;

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void enterPressed() override;
    void focusLost() override;

    void edited(std::string text);
    void report(EditEvent event);
    void restartCaret();
    void stopEditing();

    Panel* m_backing;
    Panel* m_window; ///< Clips the three below.
    Label* m_label;
    Label* m_placeholder;
    Node* m_caret;

    std::string m_text;
    Size m_margin;
    int m_maxLength = 0;
    bool m_password = false;
    bool m_multiline = false;
    std::function<void(EditEvent)> m_handler;
    Subscription m_clicksElsewhere;
};

/// A text field on a nine-slice backing, with a margin.
class EditBox : public TextField {
public:
    /// Null when the picture is missing.
    static Ref<EditBox> create(Size size, const std::string& background, float fontSize = 24);
    bool init(Size size, const std::string& background, float fontSize = 24);
};

} // namespace engine
