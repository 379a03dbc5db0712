// The commands that the table's chat module takes, from the views by way of the bridge.
#pragma once

#include "game/games/fish/FishNotifications.h"

namespace fish {

class IMessage_UIHandler {
public:
    virtual ~IMessage_UIHandler() = default;

    virtual void clickOpenChatBox() = 0;
    virtual void clickSendPrivateMessage(const S_PrivateMsgInfo& message) = 0;
    virtual void clickSendRoomMessage(const S_TableMsgInfo& message) = 0;
    virtual void clickSendWorldMessage(const S_WorldMsgInfo& message) = 0;
};

} // namespace fish
