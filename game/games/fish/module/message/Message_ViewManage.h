// Shows the table's chat: the chat box, the mark on the menu's message button, and the speech bubbles over the seats.
// All of these live in the running scene, so it has no state.
#pragma once

#include "game/games/fish/FishTypes.h"
#include "game/module/chat/MessageStore.h"
#include "game/module/friends/FriendRecords.h"

#include <functional>

class UICheckBox;

namespace fish {

class Message_ViewManage {
public:
    static constexpr int kBubbleTextTag = 455;

    /// Null when it is not open.
    static UICheckBox* chatBox();
    /// On the room tab, or on the private tab for that friend. Does nothing while the box is open.
    static void OpenChatBox(const social::S_ClientFriendStaticData* privateTo = nullptr);
    static void markUnread(bool unread);
    /// Asks a player who has no trumpet whether to visit the shop.
    static void offerTrumpets(std::function<void()> onYes);

    /// Shows a room line over its speaker's seat for two seconds. A line that follows sooner is printed over it, and
    /// goes with it.
    static void AddPaopaoMessage(const social::MsgInfo& line);
    static void ShowPaopaoMessage(enCannonBack_ID seat, const social::MsgInfo& line);
    static void ShowPaopaoMessageEnd(enCannonBack_ID seat);
};

} // namespace fish
