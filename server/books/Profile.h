// An account as the messages show it.
#pragma once

namespace com_protocol {
class DetailInfo;
}

namespace server {

struct Account;
struct Rules;
class Client;

// Fills every required field: the client drops a whole message for one that is missing.
void fillProfile(com_protocol::DetailInfo& profile, const Account& account, const Rules& rules);

// Tells a client in a room how many of each item its player owns now. The lobby has no such notice.
void sendItemCounts(Client& client);

} // namespace server
