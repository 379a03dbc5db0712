// Four seats around one sea. The World opens a table for its first player and closes it behind its last. The table
// keeps the seats, charges for shots, judges hits and tells every client what the others do.
#pragma once

#include "server/table/Sea.h"

#include <map>

namespace com_protocol {
class ClientBuyuEnterTableRsp;
class ClientBuyuHitFishReq;
class ClientBuyuLightHitFishReq;
class ClientBuyuSetBulletRateReq;
class ClientBuyuShootBulletReq;
class ClientBuyuShootLightReq;
class ClientBuyuUsePropReq;
} // namespace com_protocol

namespace server {

struct Seat {
    Account* account = nullptr; // null for an empty seat
    Client* client = nullptr;   // null for a robot
    Client* proxy = nullptr;    // the client that plays this robot
    bool ready = false;         // the client's scene is up; what is sent to be drawn before that is lost
    std::uint32_t bulletRate = 1;
    std::map<std::uint32_t, std::uint32_t> bullets; // the cost of each bullet in flight, by id
    std::uint32_t lightId = 0;                      // of the light cannon that is loaded or has just been fired
    bool lightFired = false;
    Duration jammedUntil{};
    Duration nextFreeGoldOffer{};
    bool toldOfGoldLimit = false;

    // Robots get no answers: their proxy would take them for its own.
    void answer(room_msg::Id id, const Message& message) const
    {
        if (client)
            client->send(id, message);
    }
};

class Table {
public:
    Table(World& world, const RoomRule& room, std::uint32_t id);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const RoomRule& room() const { return m_room; }
    Sea& sea() { return m_sea; }
    Seat* seatOf(const std::string& username);
    std::uint32_t playerCount() const; // robots aside

    // Sends to every client whose scene is up.
    void broadcast(room_msg::Id id, const Message& message, const Seat* except = nullptr);

    // Seats and time (Table.cpp)
    void join(Client& client);
    void describe(com_protocol::ClientBuyuEnterTableRsp& answer) const;
    void welcome(Seat& seat); // its client's scene is up
    void leave(Seat& seat);
    void tick();

    // Bullets (TableBullets.cpp)
    void setBulletRate(Seat& seat, const com_protocol::ClientBuyuSetBulletRateReq& request);
    void shoot(Seat& seat, const com_protocol::ClientBuyuShootBulletReq& request);
    void hit(Seat& seat, const com_protocol::ClientBuyuHitFishReq& request);

    // Items (TableItems.cpp)
    void useItem(Seat& seat, const com_protocol::ClientBuyuUsePropReq& request);
    void shootLight(Seat& seat, const com_protocol::ClientBuyuShootLightReq& request);
    void hitWithLight(Seat& seat, const com_protocol::ClientBuyuLightHitFishReq& request);

private:
    Seat* freeSeat(bool forRobot);
    void seatRobots();
    void handOverRobots();
    void fundRobot(Account& robot);
    void tellSeated(room_msg::Id id, const Message& message, const Seat& except);
    void announceArrival(const Seat& seat);
    void announceBulletRate(const Seat& seat);

    int chargeForShot(Seat& seat, const com_protocol::ClientBuyuShootBulletReq& request);
    void helpOutOfGold(Seat& seat);
    bool tryCatch(const Sea::Target& target, double bullets);
    std::optional<goods::Type> rollDrop(const Seat& seat, const Sea::Target& target);
    void countCatch(const Seat& seat, const Sea::Target& target);

    World& m_world;
    const Rules& m_rules;
    const RoomRule& m_room;
    std::uint32_t m_id;
    std::array<Seat, kSeatCount> m_seats;
    Sea m_sea;
    std::uint32_t m_nextShotId = 1; // bullets and beams share the clients' node tags
};

} // namespace server
