// The message list: which messages are drawn, and how each kind reads.
#include "game/module/chat/ChatBox.h"
#include "game/module/chat/ChatText.h"
#include "game/module/friends/FriendBook.h"
#include "game/tools/BaseFunc.h"
#include "game/tools/Numbers.h"
#include "game/tools/ui/RichTextUI.h"
#include "game/tools/ui/ViewKit.h"

#include <cstdlib>

namespace social {

using namespace engine;

namespace {

constexpr float kFontSize = 32;
constexpr Color kGiftYellow{255, 255, 55};
constexpr int kNoYear = -1;

} // namespace

void ChatBox::refreshMessageBox()
{
    m_list->clearAll();
    // The stores grow without limit, and the view would drop the older lines anyway.
    const Messages& messages = m_store->read(m_type);
    // Starts kMaxLines from the end, or at 0 when there are fewer messages. The min keeps the
    // unsigned subtraction from wrapping: if the limit were 100, 250 messages would start at 150
    // and 40 at 0.
    for (std::size_t i = messages.size() - std::min(messages.size(), RichTextUI::kMaxLines); i < messages.size(); ++i)
        showMessageToBox(messages[i]);
}

// Room messages and other modes of world and system messages match no branch and add nothing; a
// derived box that wants them has to override this.
void ChatBox::showMessageToBox(const MsgInfo& message)
{
    if (message.m_type == MessageType::Private) {
        showPrivateMessage(message);
    } else if (message.m_type == MessageType::World && message.m_mode == MsgInfo::kListed) {
        addName(message.m_nickName + ": ", kYellow);
        endLine(message.m_content);
    } else if (message.m_type == MessageType::System && message.m_mode == MsgInfo::kNotice) {
        endLine(message.m_content);
    } else if (message.m_type == MessageType::System && message.m_mode == MsgInfo::kGift) {
        showGift(message);
    }
}

void ChatBox::showPrivateMessage(const MsgInfo& message)
{
    const std::string& partner = message.m_userName;
    // m_userName is the other person for sent and received lines alike. A friend called Fox reads
    // "@Fox: " on a sent line and "Fox: " on a received one; for anyone who is not a friend only
    // the content is drawn.
    if (m_friends->isFriend(partner)) {
        const std::string name = m_friends->nickNameOf(partner) + ": ";
        if (message.m_mode == MsgInfo::kSent)
            addName("@" + name, kGreen, partner);
        else
            addName(name, colorOfPartner(partner), partner);
    }
    endLine(message.m_content);
}

void ChatBox::showGift(const MsgInfo& gift)
{
    const std::string date =
        tools::GetEnglistDateString(tools::clampToInt(gift.m_month), tools::clampToInt(gift.m_day), kNoYear);
    addText(m_texts.atTips, kGiftYellow);
    addText(" " + date + " ", kGreen);
    // A donor who is not a friend goes unnamed; the date, the sum and the texts still show.
    if (m_friends->isFriend(gift.m_donorName))
        addText(m_friends->nickNameOf(gift.m_donorName) + " ", kGreen);
    addText(m_texts.donateGoldTips, kOrange);
    addText(" " + std::to_string(gift.m_gold) + " ", kGreen);
    addText(m_texts.goldTips, kOrange);
    endLine();
}

// A friend keeps one colour for the life of the box, picked when first needed. Red 127 and green
// 255 are fixed and blue falls between 0 and 254, so a draw of 600 gives 90. The colour is
// returned by value, since a later push_back can move the entries.
Color ChatBox::colorOfPartner(const std::string& userName)
{
    if (const PerChatUserInfo* partner = findUser(m_vecPerChatUser, userName))
        return partner->m_color;
    m_vecPerChatUser.push_back({userName, {127, 255, static_cast<std::uint8_t>(lrand48() % 255)}});
    return m_vecPerChatUser.back().m_color;
}

void ChatBox::richTextItemCallBack(const RichTextUI& list)
{
    // Names on the world tab are links too, but carry an empty user name; without this test a tap
    // on one would clear the addressee.
    if (m_type == MessageType::Private)
        setChatUser(list.m_strLinkData);
}

void ChatBox::addText(const std::string& text, Color color)
{
    m_list->insertElement(RichItemText::create(0, color, 255, text, kFontSize));
}

void ChatBox::addName(const std::string& text, Color color, const std::string& userName)
{
    const Ref<RichItemText> link = RichItemText::create(0, color, 255, text, kFontSize);
    link->m_linkColor = color;
    link->m_linkLineWidth = 1;
    link->m_linkData = userName;
    m_list->insertElement(link);
}

void ChatBox::addButton(const std::string& picture, std::function<void()> action)
{
    const Ref<Button> button = Button::create(picture);
    CHECK_PTR(button);
    button->setName(picture);
    tools::ui::onClick(button.get(), std::move(action));
    m_list->insertElement(RichItemCustom::create(0, kBlack, 255, button));
}

// Has to close each message's line, or the next message would run on behind it. showGift passes no
// content, having added its pieces already.
void ChatBox::endLine(const std::string& content)
{
    appendWithFaces(*m_list, content, m_store->m_vecEmoji, kOrange, kFontSize);
    m_list->insertNewLine();
}

} // namespace social
