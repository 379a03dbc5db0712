// All that the server knows while it runs: the rules, the books, who is online where, and the tables in play. The
// Server owns it, and only the server's thread touches it.
#pragma once

#include "server/Handlers.h"
#include "server/Random.h"
#include "server/Rules.h"
#include "server/Settings.h"
#include "server/books/Books.h"

#include <list>

namespace server {

class Table;

// The sessions of one player. The lobby session stays open while a room session is.
struct Presence {
    Client* lobby = nullptr;
    Client* room = nullptr;
    std::string sessionKey; // lets the player into rooms; valid as long as the lobby session

    // The one session on which to push a notice, so that it is not shown twice. Null for a player who is offline.
    Client* active() const { return room ? room : lobby; }
};

class World {
public:
    World(Settings settings, Rules rules);
    ~World();

    const Settings& settings() const { return m_settings; }
    Rules& rules() { return m_rules; }
    Books& books() { return m_books; }
    Random& random() { return m_random; }
    Handlers& handlers() { return m_handlers; }
    std::map<std::uint32_t, std::uint16_t>& roomPorts() { return m_roomPorts; } // by room id

    // The time that the tables have run, and the local date as a count of days.
    Duration now() const { return m_now; }
    std::int64_t today() const;
    void advance(Duration elapsed);

    // A new account with the starting gold and items. The name must be free.
    Account& createAccount(const std::string& username, const std::string& nickname, const std::string& passwordDigest);
    void setPassword(Account& account, const std::string& passwordDigest);

    // Makes the client the account's session of its kind. An earlier one is told and dismissed.
    void admit(Client& client, Account& account);
    void dismiss(Client& client);
    Presence presence(const std::string& username) const;
    const std::map<std::string, Presence>& online() const { return m_online; }

    // The table at which a player or robot sits, or null.
    Table* tableOf(const std::string& username);
    // A table of the room with a seat for one more player; a new one if need be.
    Table& tableWithRoom(const RoomRule& room);

private:
    void expel(Client& client);

    Settings m_settings;
    Rules m_rules;
    Books m_books;
    Random m_random;
    Handlers m_handlers;
    std::map<std::uint32_t, std::uint16_t> m_roomPorts;
    std::map<std::string, Presence> m_online;
    std::list<std::unique_ptr<Table>> m_tables;
    std::uint32_t m_tablesOpened = 0;
    Duration m_now{};
};

} // namespace server
