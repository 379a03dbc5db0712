/*
 * Stores the table's chat and system messages and passes the player's own lines to the room.
 * Whatever arrives goes through file, which stores it and then redraws an open chat box; fileAsNew
 * adds the unread mark, and the listener chooses between the two by the kind of message. Sent
 * lines are not stored on sending, but only when the room answers or sends them back as a notice.
 */
#include "game/games/fish/module/message/Fish_MsgManage.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/module/message/Message_ViewManage.h"
#include "game/games/fish/module/message/UICheckBox.h"
#include "game/module/chat/ChatMessages.h"
#include "protoc/MessageIds.h"

namespace fish {

Fish_MsgManage& messageModule()
{
    return tableModel().messageModule();
}

tools::Session* Fish_MsgManage::GetSession()
{
    // Fetched from the table model on each call, so the stored pointer follows a change of
    // session.
    return m_session = tableModel().GetRoomSession();
}

bool Fish_MsgManage::Init()
{
    CHECK_TRUE(m_dataCenter.init(), false);
    return true;
}

void Fish_MsgManage::file(const MsgInfo& message)
{
    // Stored before the refresh, so that the box already finds the message when it redraws.
    m_dataCenter.cneterInsertsMsg(message);
    if (UICheckBox* chatBox = Message_ViewManage::chatBox())
        chatBox->refreshMessageBox();
}

void Fish_MsgManage::fileAsNew(const MsgInfo& message)
{
    file(message);
    Message_ViewManage::markUnread(true);
}

void Fish_MsgManage::fileAbout(const social::S_ClientFriendStaticData& player, int mode)
{
    // Carries no content: the chat box builds the sentence from the nickname and the mode.
    fileAsNew({.m_type = MessageType::System,
               .m_userName = player.m_userName,
               .m_nickName = player.m_nickName,
               .m_portraitId = player.m_portraitId,
               .m_mode = mode});
}

// Commands

void Message_UIHandler_lmp::clickOpenChatBox()
{
    // The box opens at once, with the friends as they are known so far; the states follow with the
    // answer.
    Message_ViewManage::OpenChatBox();
    // The box offers the friends who are online.
    sendToRoom(room_msg::FriendStatesReq);
}

void Message_UIHandler_lmp::clickSendPrivateMessage(const S_PrivateMsgInfo& message)
{
    // The player's own line appears in the box only after Handler_PrivateChatRsp reports success.
    sendToRoomIfOpen(room_msg::PrivateChatReq, social::privateChatRequest(message.m_userName, message.m_content));
}

void Message_UIHandler_lmp::clickSendRoomMessage(const S_TableMsgInfo& message)
{
    com_protocol::ClientTableChatReq req;
    req.set_chat_content(message.m_content);
    req.set_message_id(message.m_messageId);
    sendToRoomIfOpen(room_msg::TableChatReq, req);
}

void Message_UIHandler_lmp::clickSendWorldMessage(const S_WorldMsgInfo& message)
{
    // The trumpet is not taken here but when the answer reports success.
    sendToRoomIfOpen(room_msg::WorldChatReq, social::worldChatRequest(message.m_content));
}

// Lines that arrive

void Message_ModelListener_lmp::onHandlerPrivateMsg(const MsgInfo& message)
{
    messageModule().fileAsNew(message);
}

void Message_ModelListener_lmp::onHandlerRoomMsg(const MsgInfo& message)
{
    // Room lines, like world lines, are filed without the unread mark; a private line sets it.
    messageModule().file(message);
    Message_ViewManage::AddPaopaoMessage(message);
}

void Message_ModelListener_lmp::onHandlerWorldMsg(const MsgInfo& message)
{
    messageModule().file(message);
    social::announceWorldLine(message);
}

void Message_ModelListener_lmp::onSendWorldMsgFailedWithSonaShortage()
{
    engine::post(notify::kOpenShopMallView);
    // Looked up anew, since the player may have answered the question about the shop after the box
    // was closed.
    if (UICheckBox* chatBox = Message_ViewManage::chatBox())
        chatBox->removeFromParent();
}

} // namespace fish
