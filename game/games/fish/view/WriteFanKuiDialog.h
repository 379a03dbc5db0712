// The conversation about one report: all that the player and customer service wrote, and a box for adding to it. The
// feedback window owns it, and hides itself meanwhile.
#pragma once

#include "engine/scene/Layer.h"

class InputBoxLines;
class RichTextUI;

namespace fish {

class WriteFanKuiDialog : public engine::Layer {
public:
    enum Tag {
        kCommit = 101,
        kClose = 103,
        kRoot = 150,
        kTextBox = 151,
        kConversationFrame = 160,
        kTextFrame = 161,
        kConversation = 170,
    };

    static engine::Ref<WriteFanKuiDialog> create(int opinionId) { return engine::make<WriteFanKuiDialog>(opinionId); }
    bool init(int opinionId);

private:
    void reloadRecord();
    void AppendFanKuiSuccess() { reloadRecord(); }
    void click_commit() const;
    void click_close();

    int m_opinionId = 0;
    InputBoxLines* m_textBox = nullptr;
    RichTextUI* m_conversation = nullptr;
};

} // namespace fish
