// What the lobby and the table know about a friend.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace social {

enum FriendStatus : int { kOffline = 0, kInLobby = 1, kInGame = 2 };

/// One row of the friends table.
struct S_ClientFriendStaticData {
    std::string m_userName;
    std::string m_nickName;
    int m_portraitId = 0;
    int m_status = kOffline; ///< from the server's last list of states; never stored
};

/// One entry of the server's list of states, which names every friend.
struct S_FriendDynamicData {
    std::string m_userName;
    int m_status = kOffline;
    int m_flag = 0; ///< not 0 while no gold can be given to this friend
};

using Friends = std::vector<S_ClientFriendStaticData>;
using FriendStates = std::vector<S_FriendDynamicData>;

/// The list's first record of that user, or null.
template <class List>
auto* findUser(List& records, const std::string& userName)
{
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.m_userName == userName; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace social
