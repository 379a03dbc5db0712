// The chat lines and system messages that the player has received, a list for each tab of the chat box, with the faces
// and phrases to write new ones. A base of the lobby's Friends_DataCenter and of the table's Message_DataCenter.
#pragma once

#include "game/tools/ui/Emoji.h"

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

/// In order of arrival.
using Messages = std::vector<MsgInfo>;

using S_Emoji_Item = tools::ui::Emoji;

/// A ready-made phrase.
struct S_Comm_Language {
    int m_id = 0;
    std::string m_content;
};

class MessageStore {
public:
    /// Appends the configured faces and phrases. A fault is logged, and what was read before it stays.
    bool readEmojiConfig();

    /// A message of no known type is dropped.
    void cneterInsertsMsg(const MsgInfo& message);
    /// The messages of one of the four tabs, which count as read from now on.
    const Messages& read(MessageType tab);
    bool hasUnreadPrivate() const { return m_privateReadNum < m_vecPrivateMsg.size(); }
    bool hasUnreadSystem() const { return m_systemReadNum < m_vecSystemMsg.size(); }
    void clearMessages();

    std::vector<S_Emoji_Item> m_vecEmoji;
    std::vector<S_Comm_Language> m_vecCommLanguage;

protected:
    Messages m_vecPrivateMsg;
    Messages m_vecWorldMsg;
    Messages m_vecRoomMsg;
    Messages m_vecSystemMsg;

private:
    Messages* listOf(MessageType type);

    std::size_t m_privateReadNum = 0;
    std::size_t m_systemReadNum = 0;
};

} // namespace social
