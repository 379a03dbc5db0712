// The table's chat module: world, room and private chat and the system messages, over the room session. A member of the
// table model. The friends module files its requests and gifts here too.
#pragma once

#include "game/games/fish/module/message/IMessage_ModelObserver.h"
#include "game/games/fish/module/message/IMessage_UIHandler.h"
#include "game/games/fish/module/message/Message_DataCenter.h"
#include "game/games/fish/module/message/Message_MsgHandler.h"
#include "game/module/friends/FriendRecords.h"
#include "game/module/friends/ModuleLinks.h"

namespace fish {

/// Turns the chat box's commands into requests.
class Message_UIHandler_lmp : public IMessage_UIHandler {
public:
    void clickOpenChatBox() override;
    void clickSendPrivateMessage(const S_PrivateMsgInfo& message) override;
    void clickSendRoomMessage(const S_TableMsgInfo& message) override;
    void clickSendWorldMessage(const S_WorldMsgInfo& message) override;
};

/// Files each line that arrives, and shows it where it belongs.
class Message_ModelListener_lmp : public IMessage_ModelObserver {
public:
    void onHandlerPrivateMsg(const MsgInfo& message) override;
    void onHandlerRoomMsg(const MsgInfo& message) override;
    void onHandlerWorldMsg(const MsgInfo& message) override;
    void onSendWorldMsgFailedWithSonaShortage() override;
};

class Fish_MsgManage : public social::ModuleLinks<IMessage_ModelObserver> {
public:
    bool Init();
    void clearData()
    {
        clearLinks();
        m_dataCenter.clearData();
    }

    IMessage_UIHandler* GetUIHandler() { return &m_uiHandler; }
    IMessage_ModelObserver* GetModelObserver() { return &m_modelListener; }
    tools::Session* GetSession();

    /// Stores the message and refreshes the chat box, if that is open.
    void file(const MsgInfo& message);
    /// The same, and marks the menu's message button.
    void fileAsNew(const MsgInfo& message);
    /// A new system message of that mode about another player.
    void fileAbout(const social::S_ClientFriendStaticData& player, int mode);

    Message_MsgHandler m_msgHandler;
    Message_DataCenter m_dataCenter;

private:
    Message_ModelListener_lmp m_modelListener;
    Message_UIHandler_lmp m_uiHandler;
};

/// The open table's chat module.
Fish_MsgManage& messageModule();

inline Message_DataCenter& messageData()
{
    return messageModule().m_dataCenter;
}

} // namespace fish
