/*
 * Tracks which sessions each account has, at most one of each kind, and opens and drops tables as
 * players come and go. A session enters through admit and leaves through dismiss, which keep the
 * online map and the client's account pointer in step.
 */
#include "server/World.h"

#include "protoc/LOGINSRV_LOGIN.pb.h"
#include "server/answers/Answers.h"
#include "server/books/Secrets.h"
#include "server/table/Robots.h"
#include "server/table/Table.h"

#include <ctime>

namespace server {

// The books and the random source are built from members, so settings and rules must stay declared
// before them.
World::World(Settings settings, Rules rules)
    : m_settings(std::move(settings)), m_rules(std::move(rules)), m_books(m_settings.dataFolder),
      m_random(m_rules.seed ? *m_rules.seed : std::random_device()())
{
    createRobots(m_books);
    addAllAnswers(m_handlers);
}

// Defined here because destroying the tables needs the complete Table type, which the header only
// declares.
World::~World() = default;

std::int64_t World::today() const
{
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    // Adding the UTC offset makes the count change at local midnight: 23:30 UTC at one hour east
    // is already 00:30 of the next day.
    return std::chrono::seconds(time + local.tm_gmtoff) / 24h;
}

void World::advance(Duration elapsed)
{
    // The clock moves first, so a tick that asks for now gets the new time.
    m_now += elapsed;
    for (const auto& table : m_tables)
        table->tick();
}

Account& World::createAccount(const std::string& username, const std::string& nickname,
                              const std::string& passwordDigest)
{
    constexpr std::uint32_t kHighSeas = 71; // in config/cityConfig.xml
    Account& account = m_books.add({.username = username, .nickname = nickname, .city = kHighSeas});
    setPassword(account, passwordDigest);
    account.add(goods::Gold, m_rules.startGold);
    for (const Gift& gift : m_rules.startItems)
        account.add(gift.type, gift.count);
    if (m_rules.signedInAtStart) {
        account.lastSigninDay = today();
        account.signinStreak = 1;
    }
    return account;
}

void World::setPassword(Account& account, const std::string& passwordDigest)
{
    account.passwordHash = hashDigest(passwordDigest, m_rules.cheapPasswordHashes);
}

void World::admit(Client& client, Account& account)
{
    // This comes before the lookup, or a client that logs in again to the same account would find
    // and expel itself.
    dismiss(client);
    const bool inLobby = client.service() == Service::Lobby;
    // A copy, since expelling may erase the map's entry.
    const Presence earlier = presence(account.username);
    // A room session without a lobby session belongs to a client that is in the middle of logging in again.
    if (earlier.room && (!inLobby || earlier.lobby))
        expel(*earlier.room);
    if (earlier.lobby && inLobby)
        expel(*earlier.lobby);

    client.m_account = &account;
    Presence& current = m_online[account.username];
    (inLobby ? current.lobby : current.room) = &client;
    // Only a lobby login makes a new key; entering a room leaves the current one valid.
    if (inLobby)
        current.sessionKey = randomKey();
}

void World::expel(Client& client)
{
    if (client.service() == Service::Room) {
        client.send(room_msg::RoomClosedNotify);
    } else {
        com_protocol::ClientRepeatLoginNotify notice;
        notice.set_username(client.account().username);
        client.send(lobby_msg::RepeatLoginNotify, notice);
    }
    // Comes last, because the notice above still needs the account that this clears.
    dismiss(client);
}

void World::dismiss(Client& client)
{
    // A client can be expelled first and destroyed later, so a second dismissal must do nothing.
    if (!client.isLoggedIn())
        return;
    const std::string& username = client.account().username;
    Presence& current = m_online[username];
    if (client.service() == Service::Lobby) {
        current.lobby = nullptr;
        current.sessionKey.clear();
    } else {
        current.room = nullptr;
        // The seat can be dereferenced because tableOf returns only a table where the player has
        // one.
        if (Table* table = tableOf(username))
            table->leave(*table->seatOf(username));
        m_tables.remove_if([](const auto& table) { return table->playerCount() == 0; });
    }
    // Entries without a session are removed, so the size of the online map is the number of
    // players present.
    if (!current.active())
        m_online.erase(username);
    client.m_account = nullptr;
}

Presence World::presence(const std::string& username) const
{
    const auto found = m_online.find(username);
    return found == m_online.end() ? Presence() : found->second;
}

Table* World::tableOf(const std::string& username)
{
    for (const auto& table : m_tables)
        if (table->seatOf(username))
            return table.get();
    return nullptr;
}

Table& World::tableWithRoom(const RoomRule& room)
{
    for (const auto& table : m_tables)
        if (table->room().id == room.id && table->playerCount() < kSeatCount)
            return *table;
    // Numbers count up from 1, and those of dropped tables are not reused.
    return *m_tables.emplace_back(std::make_unique<Table>(*this, room, ++m_tablesOpened));
}

} // namespace server
