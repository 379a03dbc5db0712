/*
 * Puts the chat box together and runs its tabs and input line. addDialog finds the layout's
 * widgets, hooks up the handlers and the message list, then opens the first tab and starts a
 * timer. setType switches the tab, shows the widgets that fit it and redraws the messages.
 * updateChatbox runs on the timer, on a tab change and on closing, and reports unread messages to
 * the derived class. What the player writes goes to sendWorld, sendPrivate or sendRoom, according
 * to the open tab.
 */
#include "game/module/chat/ChatBox.h"

#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/module/chat/ChatText.h"
#include "game/module/friends/FriendBook.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/RichTextUI.h"
#include "game/tools/ui/ViewKit.h"

namespace social {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr float kUpdateSeconds = 0.2f;
constexpr Vec2 kListCorner{240, 140};
constexpr Size kListSize{610, 350};
/// By MessageType.
constexpr int kTabTags[] = {ChatBox::kWorldTab, ChatBox::kRoomTab, ChatBox::kPrivateTab, ChatBox::kSystemTab};

void show(Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

} // namespace

bool ChatBox::addDialog(MessageType firstTab, int tag)
{
    m_dialog = addCenteredLayout(*this, "module/UIMessageDialog.json");
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i] = bindButton(m_dialog, kTabTags[i], "tab", [this, i] { commonButtonCallBack(MessageType(i)); });
        if (!m_tabs[i])
            return false;
    }
    m_trumpets = namedIn<Label>(m_dialog, "worldNum");
    m_privateMark = namedIn(m_dialog, "havePersonaMsg");
    m_systemMark = namedIn(m_dialog, "haveSystemMsg");
    m_input = childOf<TextField>(m_dialog, kInput, "editBox");
    m_friendPicker = childOf(m_dialog, kFriendPicker, "friendPicker");
    if (!m_trumpets || !m_privateMark || !m_systemMark || !m_input || !m_friendPicker || !initFacePanel() ||
        !initPhrasePanel())
        return false;

    m_dialog->setTag(tag);
    if (auto* tips = namedIn<Label>(m_dialog, "tipsLabel"))
        tips->setText(m_texts.tips);
    bindButton(m_dialog, kFaceButton, "faceButton", [this] { faceButtonCallback(); });
    bindButton(m_dialog, kPickerButton, "pickerButton", [this] { openFriendsListCallback(); });
    onClick(namedIn<Button>(m_dialog, "commLanguageBtn"), [this] { commLanguageButtonCallback(); });
    onClick(namedIn<Button>(m_dialog, "sendMessageButton"), [this] { sendButtonCallBack(); });
    onClick(namedIn<Button>(m_dialog, "closeButton"), [this] { closeItemCallBack(); });
    m_input->onEdit([this](EditEvent event) {
        if (event != EditEvent::Returned)
            return;
        // Focus comes first, because sending a room line can close the box.
        m_input->focus();
        sendButtonCallBack();
    });
    // Above the dialog, so that it hears of a touch before any widget swallows it.
    addChild(Node::create(), 1)
        ->addTouchListener({.began =
                                [this](const Touch& touch) {
                                    onTouchBegan(touch);
                                    return false;
                                },
                            .swallows = false});

    m_list = m_dialog->addChild(RichTextUI::create(), 1, kMessageList);
    m_list->setAnchor({});
    m_list->setPosition(kListCorner);
    m_list->setSize(kListSize);
    m_list->setKeepWordsWhole(true);
    m_list->addEventListenerRichText([this](RichTextUI& list, RichTextEventType) { richTextItemCallBack(list); });

    // The friends are loaded before setType draws the first list, since private lines take their
    // names from them.
    if (m_friends->friends().empty())
        m_friends->reloadDataFromDB();
    setType(firstTab);
    timers().every("updateChatbox", kUpdateSeconds, [this] { updateChatbox(); });
    tools::ShowActionUI(m_dialog, 0.8f);
    return true;
}

bool ChatBox::initWithInfo(const S_ClientFriendStaticData& record)
{
    if (!init())
        return false;
    // The tab comes before the address, because setType empties the input line and would wipe it.
    setType(MessageType::Private);
    setChatUser(record.m_userName);
    return true;
}

void ChatBox::setChatUser(const std::string& userName)
{
    m_chatUserName = userName;
    m_input->setText(addressTo(m_friends->nickNameOf(userName)));
}

// Tapping the tab that is already open does nothing, so a half-written line survives.
void ChatBox::commonButtonCallBack(MessageType type)
{
    if (type != m_type)
        setType(type);
}

void ChatBox::setType(MessageType type)
{
    m_type = type;
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setHighlighted(MessageType(i) == type);

    const bool canWrite = type != MessageType::System;
    m_input->setText({});
    m_input->setVisible(canWrite);
    show(m_dialog->child(kInputBar), canWrite);
    show(m_dialog->child(kFaceButton), canWrite);
    show(m_dialog->find("commLanguageBtn"), canWrite);
    show(m_dialog->find("systemHint"), !canWrite);
    show(m_dialog->find("tipsPanel"), type == MessageType::World);
    show(m_dialog->child(kPickerButton), type == MessageType::Private);

    refreshMessageBox();
    // Redrawing has just made this tab's messages read, so the marks are brought up to date now
    // and not up to 0.2 seconds later.
    updateChatbox();
}

// Marks are for tabs that are not open. With the private tab open and a system message unread,
// only the system mark shows, and true is reported.
void ChatBox::updateChatbox()
{
    m_trumpets->setText(std::to_string(app::globalData().getItemNum(enItemsType_trumpet)));
    m_privateMark->setVisible(m_type != MessageType::Private && m_store->hasUnreadPrivate());
    m_systemMark->setVisible(m_type != MessageType::System && m_store->hasUnreadSystem());
    reportUnread(m_privateMark->isVisible() || m_systemMark->isVisible());
}

void ChatBox::sendButtonCallBack()
{
    showPicker(nullptr);
    const bool isPrivate = m_type == MessageType::Private;
    // A private line starts with the address that setChatUser put there. It is taken off, so that
    // an address with nothing after it counts as empty and is not sent.
    const std::string text =
        isPrivate ? withoutAddress(m_input->text(), m_friends->nickNameOf(m_chatUserName)) : m_input->text();
    if (text.empty())
        return;

    // Each branch leaves the input in its own state: a private line leaves the address ready for
    // the next one, a world line leaves it empty, and a room line that sendRoom refuses stays as
    // typed. The system tab sends nothing.
    if (isPrivate) {
        sendPrivate(m_chatUserName, text);
        setChatUser(m_chatUserName);
    } else if (m_type == MessageType::World) {
        sendWorld(text);
        m_input->setText({});
    } else if (m_type == MessageType::Room && sendRoom(text)) {
        // The line shows in a bubble, which the box would hide.
        closeItemCallBack();
    }
}

void ChatBox::closeItemCallBack()
{
    // The last report goes out while the box is still in the scene.
    updateChatbox();
    removeFromParent();
}

} // namespace social
