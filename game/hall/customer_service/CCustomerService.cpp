/*
 * Shows the live chat between the player and customer service. init() lays out the window first
 * and opens the session last, because the session reports back to this object. Incoming lines go
 * through ShowMsg(), which tells system, agent and player apart by the sender's name and remembers
 * the agent as the receiver of what is sent next. The player's own line appears only when the
 * server echoes it. Leaving runs through m_leaving, which decides whether the end of the talk also
 * closes the window.
 */
#include "game/hall/customer_service/CCustomerService.h"

#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/app/Notifications.h"
#include "game/hall/customer_service/SessionCustomer.h"
#include "game/tools/ui/AutoPromptBox.h"
#include "game/tools/ui/ConfirmBox.h"
#include "game/tools/ui/RichTextUI.h"
#include "game/tools/ui/ViewKit.h"
#include "game/tools/ui/WaitNetLayer.h"

#include <algorithm>

using namespace engine;
using namespace tools::ui;

namespace {

constexpr float kFontSize = 32;
constexpr Color kSystemColor{255, 0, 0};
constexpr Color kAgentColor = kBlack;
constexpr Color kOwnColor{131, 131, 131};
constexpr Color kNoticeColor{164, 164, 164};
constexpr Color kNoticeOutline{70, 70, 70}; // the grey alone is faint on the sheet

// How long a sent message may stay without its echo before the player is told; the notice itself
// then shows for 1.5 seconds.
constexpr float kEchoSeconds = 3;
constexpr float kNoEchoNoticeSeconds = 1.5f;
constexpr int kBoxZ = 50;
// Above the boxes at 50, so the wait layer also covers an open question.
constexpr int kWaitLayerZ = 100;

} // namespace

Ref<CCustomerService> CCustomerService::create()
{
    return make<CCustomerService>();
}

// Both are defined in the file that includes SessionCustomer.h, so the type behind m_session is
// complete where the members are built and destroyed.
CCustomerService::CCustomerService() = default;
CCustomerService::~CCustomerService() = default;

bool CCustomerService::init()
{
    m_root = addCenteredLayout(*this, "games/CustomerService/UI_1.json");
    // Must come first: the steps below use widget() without checking, so a layout that lacks one
    // has to end init() here, before the session exists.
    if (!hasAllWidgets() || !bindButton(m_root, kClose, "closeBtn", [this] { BtCloseCallBack(); }) ||
        !bindButton(m_root, kSend, "sendBtn", [this] { BtSendCallBack(); }))
        return false;
    m_root->setTag(kRoot);
    widget(kOverlay).setVisible(false);
    ResolutionAdaptation();
    addConversation();
    CreateExitBox();
    initInputArea();
    // Handles the back key here, so that it asks about leaving the chat.
    observe(app::notify::kEnterBackKey, [this](bool& unclaimed) { OnEventEnterBackKey(unclaimed); });

    const app::S_Global_Config_Info& config = app::globalData().m_globalConfig;
    // Last on purpose. Init() hands this object to the session, whose messages need the
    // conversation, the title and the edit box to be in place.
    m_session.reset(new SessionCustomer(config.serviceIp, config.serviceIp, config.pingDataTime, config.timeOutTime));
    m_session->Init(static_cast<std::uint16_t>(config.customerPort), config.customerKey, *this);
    return true;
}

bool CCustomerService::hasAllWidgets() const
{
    constexpr std::pair<WidgetTag, const char*> widgets[] = {{kBackground, "background"},
                                                             {kInputBar, "inputBar"},
                                                             {kTitleBar, "titleBar"},
                                                             {kTitle, "title"},
                                                             {kInputFrame, "inputFrame"},
                                                             {kMessageArea, "messageArea"},
                                                             {kInputPanel, "inputPanel"},
                                                             {kOverlay, "overlay"},
                                                             {kInputBackground, "inputBackground"},
                                                             {kPlaceholder, "placeholder"},
                                                             {kCaret, "caret"},
                                                             {kInputRim, "inputRim"}};
    // Stops at the first widget that is missing, so one failed start names no more than that one.
    return std::all_of(std::begin(widgets), std::end(widgets),
                       [this](const auto& entry) { return childOf(m_root, entry.first, entry.second); });
}

void CCustomerService::ResolutionAdaptation()
{
    // Only the width follows the window; the bars keep the height that the layout gives them.
    for (const WidgetTag bar : {kTitleBar, kInputBar})
        widget(bar).setSize({width(), widget(bar).height()});
    for (const WidgetTag cover : {kBackground, kOverlay})
        widget(cover).setSize(size());

    const Node& titleBar = widget(kTitleBar);
    // The point half a bar below the window's top edge, in the layout's own coordinates. In a
    // window 720 high with a bar of 80, that is a height of 680 before the conversion.
    const Vec2 target = m_root->worldToLocal({width() / 2, height() - titleBar.height() / 2});
    // Upward shift only. If the converted target is 640 and the bar stands at 600, the bar, title
    // and close button all move by 40 and so keep their places relative to each other.
    const Vec2 rise(0, target.y - titleBar.position().y);
    for (const WidgetTag tag : {kTitleBar, kTitle, kClose})
        widget(tag).setPosition(widget(tag).position() + rise);
}

void CCustomerService::addConversation()
{
    const Node& area = widget(kMessageArea);
    m_conversation = m_root->addChild(RichTextUI::create(), 0, kConversation);
    // Slightly narrower and taller than its area: 600 by 400 gives a text box of 570 by 405.
    m_conversation->setSize({area.width() - 30, area.height() + 5});
    m_conversation->setAnchor(kCenter);
    m_conversation->setPosition(area.position());
    m_conversation->setKeepWordsWhole(true);
}

void CCustomerService::addText(const std::string& text, Color color)
{
    m_conversation->insertParagraphs(*RichItemText::create(0, color, 255, text, kFontSize));
}

void CCustomerService::ShowMsg(const std::string& time, const std::string& sender, const std::string& senderValue,
                               const std::string& content)
{
    // Whether the sender's name contains the marker text anywhere; the marker need not be the
    // whole name.
    const auto bears = [&](CStringConfig::Text marker) { return sender.find(m_texts[marker]) != std::string::npos; };
    // Sender "Guest", time "10:15" and content "hello" give "Guest(10:15): hello".
    const std::string line = sender + "(" + time + "): " + content;
    // Tested before the agent's marker, so a name that contains both counts as the system.
    if (bears(CStringConfig::kSystemMarker)) {
        addText(line, kSystemColor);
        setText(m_root, kTitle, "title", m_texts[CStringConfig::kSystemMarker]);
    } else if (bears(CStringConfig::kAgentMarker)) {
        addText(line, kAgentColor);
        setText(m_root, kTitle, "title", m_texts[CStringConfig::kAgentMarker]);
        // Kept for BtSendCallBack(), which addresses its message to whichever agent wrote last.
        m_agentValue = senderValue;
        m_agentName = sender;
        // From the first agent message on, a sent message waits for its echo.
        m_talking = true;
    } else {
        addText(line, kOwnColor);
        // A line with neither marker is taken as the player's own, come back from the server. Only
        // now is the box emptied and the wait ended; until then the text stays there and can be
        // sent again.
        m_editBox->setText({});
        editBoxTextChanged();
        removeChild(kWaitLayer);
    }
    m_conversation->insertNewLine();
}

void CCustomerService::ShowMsg(const std::string& notice)
{
    // Notices start on a fresh line, to set them apart from the messages, and leave the title and
    // the agent unchanged.
    m_conversation->insertNewLine();
    Ref<RichItemText> item = RichItemText::create(0, kNoticeColor, 255, notice, kFontSize);
    item->m_outlineColor = kNoticeOutline;
    item->m_outlineSize = 1;
    m_conversation->insertParagraphs(*item);
}

void CCustomerService::BtSendCallBack()
{
    std::string text = m_inputLabel->text();
    HandleDataLinkEscapeCharacter(text);
    // Tested after the escaping, on the text that would really be sent. Without a valid session
    // the click does nothing and the typed text remains.
    if (text.empty() || !m_session->IsValid())
        return;
    m_session->SendMsg(m_agentValue, m_agentName, text);
    // Before an agent has spoken the message is still sent, but no wait layer blocks the window.
    if (!m_talking)
        return;
    const auto sayNoEcho = [this] {
        addChild(AutoPromptBox::create(m_texts[CStringConfig::kNoEcho], kNoEchoNoticeSeconds), kBoxZ);
    };
    // If ShowMsg() does not remove this layer within three seconds, the callback puts up the
    // notice. The tag is what ShowMsg() finds it by.
    addChild(WaitNetLayer::create(kEchoSeconds, sayNoEcho), kWaitLayerZ, kWaitLayer);
}

void CCustomerService::HandleDataLinkEscapeCharacter(std::string& text)
{
    text = SessionCustomer::escaped(text);
}

void CCustomerService::BtCloseCallBack()
{
    // With no session there is no room to leave and no answer to wait for, so the window goes at
    // once.
    if (!m_session->IsValid())
        return run(act::removeSelf());
    m_session->LeaveRoom();
    // The window stays until the session reports back; with this set, the end of the talk closes
    // it as well.
    m_leaving = true;
}

void CCustomerService::OnEventEnterBackKey(bool& unclaimed)
{
    // Claims the key even when the question is already open, so that a second press neither stacks
    // another box nor reaches an observer that respects the flag.
    unclaimed = false;
    if (child(kQuestion))
        return;
    const auto leave = [this] {
        // Set before OnTalkEnd(), which reads it: otherwise the session would be shut down and the
        // window left standing. Unlike the close button, this way does not wait for an answer.
        m_leaving = true;
        OnTalkEnd();
    };
    CHECK_PTR_AS("pBox", addChild(ConfirmBox::create(m_texts[CStringConfig::kLeaveQuestion], leave), kBoxZ, kQuestion));
}

void CCustomerService::OnLeaveRoom(bool left)
{
    // When leaving did not succeed the window stays, and the player can try again.
    if (left)
        run(act::removeSelf());
}

void CCustomerService::OnTalkEnd()
{
    m_session->Shutdown();
    // If the talk ends without the player having asked to leave, the flag is false and the window
    // stays, with the conversation still readable.
    OnLeaveRoom(m_leaving);
}
