// Receives the room session's chat and system messages. A member of Fish_MsgManage.
#pragma once

#include "game/tools/MsgDispatcher.h"

namespace com_protocol {
// Declaring the messages is enough, since the handlers take them by reference; users of this
// header need not include the generated ones.
class ClientPrivateChatNotify;
class ClientPrivateChatRsp;
class ClientSystemMessageNotify;
class ClientTableChatNotify;
class ClientTableChatRsp;
class ClientWorldChatNotify;
class ClientWorldChatRsp;
} // namespace com_protocol

namespace fish {

class Message_MsgHandler : public tools::IMsgObserver {
public:
    // Registers the handlers; until it has run, no message reaches them.
    bool Init();

private:
    void Handler_PrivateChatRsp(const com_protocol::ClientPrivateChatRsp& rsp);
    void Handler_PrivateChatNotify(const com_protocol::ClientPrivateChatNotify& notify);
    // Leaves the answer unused: a room line is shown when its notice arrives, also for the player
    // who wrote it.
    void Handler_RoomChatRsp(const com_protocol::ClientTableChatRsp& rsp);
    void Handler_RoomChatNotify(const com_protocol::ClientTableChatNotify& notify);
    void Handler_WorldChatRsp(const com_protocol::ClientWorldChatRsp& rsp);
    void Handler_WorldChatNotify(const com_protocol::ClientWorldChatNotify& notify);
    // Files notices through the chat module, past the model observer.
    void Handler_SystemMsgNotify(const com_protocol::ClientSystemMessageNotify& notify);
};

} // namespace fish
