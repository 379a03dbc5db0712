// What the handlers of the table's chat module report, for its store and its views to follow.
#pragma once

#include "game/module/chat/MessageStore.h"

namespace fish {

class IMessage_ModelObserver {
public:
    virtual ~IMessage_ModelObserver() = default;

    virtual void onHandlerPrivateMsg(const social::MsgInfo& message) = 0;
    virtual void onHandlerRoomMsg(const social::MsgInfo& message) = 0;
    virtual void onHandlerWorldMsg(const social::MsgInfo& message) = 0;
    virtual void onSendWorldMsgFailedWithSonaShortage() = 0;
};

} // namespace fish
