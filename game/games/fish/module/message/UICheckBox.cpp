/*
 * Adds the table's own parts to the shared chat box: room lines, friend requests and their
 * outcomes. Text the player enters leaves as notifications, and comes back to be drawn only after
 * the chat module has filed it. Drawing goes by a message's type and, for system messages, its
 * mode; what is not handled here goes to the base class. An answered request leaves the same way,
 * as a notification, and closes the box.
 */
#include "game/games/fish/module/message/UICheckBox.h"

#include "game/app/App.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/games/fish/module/message/Fish_MsgManage.h"
#include "game/games/fish/module/message/Message_ViewManage.h"

using namespace fish;

namespace {

const S_Fish_String_Info& texts()
{
    return dataCenter().GetStringInfo();
}

} // namespace

bool UICheckBox::init()
{
    // Takes its data from the open table's chat and friends modules, so a table must be open when
    // the box is made.
    return initBox(messageData(), friendsData(), texts(), MessageType::Room, kTag);
}

void UICheckBox::sendWorld(const std::string& text)
{
    S_WorldMsgInfo message{text};
    engine::post(notify::kSendWorldMessage, message);
}

void UICheckBox::sendPrivate(const std::string& userName, const std::string& text)
{
    // Nothing is drawn here; the line shows up once the room has accepted it.
    engine::post(notify::kSendPrivateMessage, {userName, text});
}

bool UICheckBox::sendRoom(const std::string& text)
{
    engine::post(notify::kSendRoomMessage, {text});
    return true;
}

void UICheckBox::reportUnread(bool unread)
{
    Message_ViewManage::markUnread(unread);
}

void UICheckBox::showMessageToBox(const MsgInfo& message)
{
    // The mode counts only for system messages, so another type with the same mode number is not
    // taken for a friend request.
    const auto isSystem = [&](int mode) { return message.m_type == MessageType::System && message.m_mode == mode; };
    if (message.m_type == MessageType::Room) {
        showRoomLine(message);
    } else if (isSystem(MsgInfo::kFriendRequest)) {
        showFriendRequest(message);
    } else if (isSystem(MsgInfo::kFriendAdded)) {
        addAbout(message, texts().player, texts().addfriendSuccess, kOrange);
        endLine();
    } else if (isSystem(MsgInfo::kRequestFailed)) {
        addAbout(message, texts().addfriendFaild1, texts().addfriendFaild2, engine::kWhite);
        endLine();
    } else {
        ChatBox::showMessageToBox(message);
    }
}

void UICheckBox::showRoomLine(const MsgInfo& line)
{
    // The message has no nickname, so it is taken from the speaker's seat. The check comes before
    // any text is added, so no half line is left when the seat is not found.
    const Seat_Player_Info* playerInfo = dataCenter().getSeatPlayerInfo(line.m_userName);
    CHECK_PTR(playerInfo);
    addName(playerInfo->nickName + ": ", line.m_userName == app::globalData().getLoginName() ? kGreen : kYellow);
    endLine(line.m_content);
}

void UICheckBox::showFriendRequest(const MsgInfo& request)
{
    // The stored answer decides the wording. Only a request that is neither agreed to nor refused
    // gets buttons, so it cannot be answered again from a redrawn line.
    if (request.m_agreeState == MsgInfo::kAgreed) {
        addAbout(request, texts().player, texts().addfriendAgree, kOrange);
    } else if (request.m_agreeState == MsgInfo::kRefused) {
        addAbout(request, texts().player, texts().addfriendRefuse, kOrange);
    } else {
        addAbout(request, texts().player, texts().addfriend, kOrange);
        // The callbacks copy the request, because a click comes long after the reference passed in
        // here may have ended.
        addButton("FriendsChat/btn_refuse.png", [this, request] { btnRefuseCallBack(request); });
        addButton("FriendsChat/btn_agree.png", [this, request] { btnAgreeCallBack(request); });
    }
    endLine();
}

void UICheckBox::addAbout(const MsgInfo& message, const std::string& before, const std::string& after,
                          engine::Color color)
{
    // Three pieces in a row, with the nickname always in green and the given colour around it. No
    // spaces are put between them, so the texts must bring their own.
    addText(before, color);
    addText(message.m_nickName, kGreen);
    addText(after, color);
}

void UICheckBox::btnAgreeCallBack(const MsgInfo& request)
{
    answerRequest(request, S_OtherAddFriendRsp::kAgree);
}

void UICheckBox::btnRefuseCallBack(const MsgInfo& request)
{
    answerRequest(request, S_OtherAddFriendRsp::kRefuse);
}

void UICheckBox::answerRequest(const MsgInfo& request, int answer)
{
    // Posted before the box closes: the request belongs to the button's callback, which can go
    // with the box, so it must not be read after the next line.
    engine::post(notify::kFriendAddRsp, {answer, request.m_userName, request.m_nickName, request.m_portraitId});
    closeItemCallBack();
}
