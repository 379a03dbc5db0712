// The chat lines and system messages that the player has received, a list for each tab of the chat box, with the faces
// and phrases to write new ones. A base of the lobby's Friends_DataCenter and of the table's Message_DataCenter.
#pragma once

#include "game/module/chat/EmojiConfig.h"

#include <array>
#include <cstdint>

namespace social {

/// The kind of a message, and the tab that shows it.
enum class MessageType : int { World = 0, Room = 1, Private = 2, System = 3 };

struct MsgInfo {
    // `m_mode` of a world line. Those of other modes show only on the notice bar.
    static constexpr int kListed = 1;
    // Of a private message.
    static constexpr int kSent = 1;
    static constexpr int kReceived = 2;
    // Of a system message.
    static constexpr int kNotice = 2;
    static constexpr int kFriendRequest = 3;
    static constexpr int kFriendAdded = 4;
    static constexpr int kRequestFailed = 5;
    static constexpr int kGift = 6;
    // `m_agreeState`
    static constexpr int kUnanswered = 0;
    static constexpr int kAgreed = 1;
    static constexpr int kRefused = 2;

    MessageType m_type = MessageType::World;
    std::string m_content{};  ///< may hold face tokens
    std::string m_userName{}; ///< of the other player
    std::string m_nickName{};
    int m_portraitId = 0;
    int m_mode = 0;
    int m_agreeState = kUnanswered; ///< of a friend request

    // Of a gift.
    std::string m_donorName{};
    std::uint32_t m_month = 0;
    std::uint32_t m_day = 0;
    std::uint32_t m_gold = 0;
};

class MessageStore {
public:
    bool readEmojiConfig() { return m_emoji.read(); }

    /// A message of no known type is dropped.
    void cneterInsertsMsg(const MsgInfo& message)
    {
        if (static_cast<std::size_t>(message.m_type) < m_lists.size())
            listOf(message.m_type).messages.push_back(message);
    }

    /// In order of arrival.
    const std::vector<MsgInfo>& messages(MessageType type) { return listOf(type).messages; }
    bool hasUnread(MessageType type) { return listOf(type).readCount < messages(type).size(); }
    void markRead(MessageType type) { listOf(type).readCount = messages(type).size(); }

    EmojiConfig m_emoji;

protected:
    struct List {
        std::vector<MsgInfo> messages;
        std::size_t readCount = 0;
    };

    List& listOf(MessageType type) { return m_lists[static_cast<std::size_t>(type)]; }

    std::array<List, 4> m_lists;
};

} // namespace social
