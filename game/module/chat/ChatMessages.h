// The chat messages that are the same on the lobby's session and a room's: their requests built, and what arrives read
// into messages for the store and notices for the bar.
#pragma once

#include "game/module/chat/MessageStore.h"
#include "protoc/CLIENT_CHAT.pb.h"

#include <functional>

namespace com_protocol {
class DonateGold;
}

namespace social {

/// The result of a world message from a player who has no trumpet.
inline constexpr int kNoTrumpet = 3025;

com_protocol::ClientPrivateChatReq privateChatRequest(const std::string& userName, const std::string& text);
com_protocol::ClientWorldChatReq worldChatRequest(const std::string& text);

MsgInfo messageOf(const com_protocol::ClientPrivateChatRsp& rsp);
MsgInfo messageOf(const com_protocol::ClientPrivateChatNotify& notify);
MsgInfo messageOf(const com_protocol::ClientWorldChatNotify& notify);
MsgInfo messageOf(const com_protocol::DonateGold& gift);

/// Puts a world line on the notice bar.
void announceWorldLine(const MsgInfo& line);

/// As the notice's mode says, hands it to `file` and marks it as new, puts it on the notice bar after `heading`, or
/// does both.
void deliverSystemNotice(const com_protocol::ClientSystemMessageNotify& notice, const std::string& heading,
                         const std::function<void(const MsgInfo&)>& file);

} // namespace social
