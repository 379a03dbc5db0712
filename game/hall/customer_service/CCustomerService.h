// The live chat with customer service, a window over the whole screen of lobby or table. It owns its session, shows the
// conversation, and keeps a typed line in the input area until the service has echoed it. The running scene owns it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/hall/customer_service/CStringConfig.h"
#include "game/tools/Lifetime.h"

class RichTextUI;
class SessionCustomer;

namespace engine {
class Label;
class TextField;
} // namespace engine

class CCustomerService : public engine::Layer {
public:
    /// The window's children.
    enum Tag { kRoot = 3, kWaitLayer = 4, kQuestion = 5 };
    /// The root's.
    enum WidgetTag {
        kConversation = 1,
        kBackground = 10,
        kInputBar = 11,
        kSend = 13,
        kTitleBar = 15,
        kTitle = 16,
        kEditBox = 17,
        kClose = 18,
        kInputFrame = 19,
        kMessageArea = 21,
        kInputPanel = 23,
        kOverlay = 24,
        kInputBackground = 41,
        kInputLabel = 150,
        kPlaceholder = 151,
        kCaret = 152,
        kInputRim = 2811,
    };

    static engine::Ref<CCustomerService> create();
    CCustomerService();
    ~CCustomerService() override;
    bool init();

    // What the session's parsers report.
    void ShowMsg(const std::string& time, const std::string& sender, const std::string& senderValue,
                 const std::string& content);
    void ShowMsg(const std::string& notice);
    void OnLeaveRoom(bool left);
    void OnTalkEnd();

private:
    /// A widget of the input area with the place and size that it has while the input is empty.
    struct GrowingWidget {
        engine::Node* node;
        engine::Vec2 position;
        engine::Size size;
    };

    /// A child of the root that `init` has found to be there.
    engine::Node& widget(WidgetTag tag) const { return *m_root->child(tag); }
    bool hasAllWidgets() const;
    void ResolutionAdaptation();
    void addConversation();
    void addText(const std::string& text, engine::Color color);

    void BtSendCallBack();
    static void HandleDataLinkEscapeCharacter(std::string& text);
    void BtCloseCallBack();
    void OnEventEnterBackKey(bool& unclaimed);

    // The input area. A hidden edit box takes the keys, and a wrapping label shows its text.
    void CreateExitBox();
    void initInputArea();
    bool touchBegan(const engine::Touch& touch);
    void editBoxEditingDidBegin();
    void editBoxTextChanged();
    void editBoxEditingDidEnd();
    void growInputArea(float extraHeight);
    void Reduction() { growInputArea(0); }
    void placeCaret();

    const CStringConfig m_texts;
    tools::Owned<SessionCustomer> m_session;
    bool m_leaving = false;
    bool m_talking = false; ///< an agent has spoken
    std::string m_agentValue;
    std::string m_agentName;

    engine::Node* m_root = nullptr;
    RichTextUI* m_conversation = nullptr;
    engine::TextField* m_editBox = nullptr;
    engine::Label* m_inputLabel = nullptr;
    engine::Vec2 m_inputLabelAt;
    engine::Vec2 m_inputBarAt;
    std::vector<GrowingWidget> m_growing;
};
