/*
 * Receives the room's chat answers and notices and hands them on as stored messages. Notices of
 * private, room and world lines go to the module's listener, which files and shows them; the
 * player's own private line and the system notices are filed directly. The world answer also
 * settles the trumpet that a world line costs.
 */
#include "game/games/fish/module/message/Message_MsgHandler.h"

#include "game/app/App.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/module/message/Fish_MsgManage.h"
#include "game/games/fish/module/message/Message_ViewManage.h"
#include "game/module/chat/ChatMessages.h"
#include "protoc/MessageIds.h"

namespace fish {

using namespace com_protocol;

namespace {

// Fetched at each use, because the chat module belongs to the open table. The trumpet question
// relies on this, as its callback runs later and captures nothing.
IMessage_ModelObserver& listener()
{
    return *messageModule().GetModelObserver();
}

} // namespace

bool Message_MsgHandler::Init()
{
    using Self = Message_MsgHandler;
    const auto on = [this](room_msg::Id id, auto handler) {
        registerMsgObserver(tools::enServiceType_room, id, handler);
    };
    // For each kind of chat the answer concerns the player's own line, while the notice brings a
    // line to show.
    on(room_msg::PrivateChatRsp, &Self::Handler_PrivateChatRsp);
    on(room_msg::PrivateChatNotify, &Self::Handler_PrivateChatNotify);
    on(room_msg::TableChatRsp, &Self::Handler_RoomChatRsp);
    on(room_msg::TableChatNotify, &Self::Handler_RoomChatNotify);
    on(room_msg::WorldChatRsp, &Self::Handler_WorldChatRsp);
    on(room_msg::WorldChatNotify, &Self::Handler_WorldChatNotify);
    on(room_msg::SystemMessageNotify, &Self::Handler_SystemMsgNotify);
    return true;
}

void Message_MsgHandler::Handler_PrivateChatRsp(const ClientPrivateChatRsp& rsp)
{
    // The player wrote this line, so it is filed without the unread mark. A failed one is not
    // stored.
    if (rsp.result() == 0)
        messageModule().file(social::messageOf(rsp));
}

void Message_MsgHandler::Handler_PrivateChatNotify(const ClientPrivateChatNotify& notify)
{
    listener().onHandlerPrivateMsg(social::messageOf(notify));
}

void Message_MsgHandler::Handler_RoomChatRsp(const ClientTableChatRsp&)
{
    // The player's own line comes back as a notice, like everybody's.
}

void Message_MsgHandler::Handler_RoomChatNotify(const ClientTableChatNotify& notify)
{
    // Only the user name identifies the speaker here; the chat box and the bubble find the
    // nickname and the seat through it.
    listener().onHandlerRoomMsg(
        {.m_type = MessageType::Room, .m_content = notify.chat_content(), .m_userName = notify.src_username()});
}

void Message_MsgHandler::Handler_WorldChatRsp(const ClientWorldChatRsp& rsp)
{
    // The trumpet is taken off after success only: a count of 3 becomes 2, and a failed line costs
    // nothing. When none is left the player is offered the shop, and the listener is called only
    // on a yes.
    if (rsp.result() == 0)
        app::globalData().addItemNum(enItemsType_trumpet, -1);
    else if (rsp.result() == social::kNoTrumpet)
        Message_ViewManage::offerTrumpets([] { listener().onSendWorldMsgFailedWithSonaShortage(); });
}

void Message_MsgHandler::Handler_WorldChatNotify(const ClientWorldChatNotify& notify)
{
    listener().onHandlerWorldMsg(social::messageOf(notify));
}

void Message_MsgHandler::Handler_SystemMsgNotify(const ClientSystemMessageNotify& notify)
{
    // Uses file and not fileAsNew, so the notice itself does not set the unread mark.
    social::deliverSystemNotice(notify, dataCenter().GetStringInfo().systemMsgTips,
                                [](const MsgInfo& message) { messageModule().file(message); });
}

} // namespace fish
