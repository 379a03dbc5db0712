/*
 * Manages who sits at a table, keeps the clients' lists of players true, and lends robots to a
 * client that plays them. A client first joins a seat, and welcome() later marks its scene as
 * ready, which opens it to broadcasts and to the sea's notices. Robots fill seats when the first
 * player joins and give one up when a player needs it. Whenever someone becomes ready or leaves,
 * robots without a proxy are handed to a ready client, if there is one.
 */
#include "server/table/Table.h"

#include "protoc/CLIENT_BUYU_ENTER_TABLE.pb.h"
#include "protoc/CLIENT_BUYU_QUIT.pb.h"
#include "server/World.h"
#include "server/table/Robots.h"

namespace server {
namespace {

using namespace com_protocol;

constexpr std::uint32_t kMaxRobotBulletRate = 5;
constexpr std::uint32_t kMinRobotBullets = 1000, kMaxRobotBullets = 4000;

void describePlayer(BuyuPlayerInfo& player, const Seat& seat, std::uint32_t seatId)
{
    player.set_username(seat.account->username);
    player.set_nickname(seat.account->nickname);
    player.set_game_gold(seat.account->gold());
    player.set_portrait_id(seat.account->portrait);
    player.set_seat_id(seatId);
    player.set_bullet_rate(seat.bulletRate);
}

} // namespace

Table::Table(World& world, const RoomRule& room, std::uint32_t id)
    : m_world(world), m_rules(world.rules()), m_room(room), m_id(id),
      m_sea(world, room.firstMap, [this](room_msg::Id messageId, const Message* message) {
          // A ready seat is used here without a test for its client, so welcome() must be called
          // just for seats that have one.
          for (const Seat& seat : m_seats)
              if (seat.ready)
                  message ? seat.client->send(messageId, *message) : seat.client->send(messageId);
      })
{}

Seat* Table::seatOf(const std::string& username)
{
    for (Seat& seat : m_seats)
        if (seat.account && seat.account->username == username)
            return &seat;
    return nullptr;
}

std::uint32_t Table::playerCount() const
{
    return std::count_if(m_seats.begin(), m_seats.end(), [](const Seat& seat) { return seat.client; });
}

void Table::broadcast(room_msg::Id id, const Message& message, const Seat* except)
{
    for (const Seat& seat : m_seats)
        if (seat.ready && &seat != except)
            seat.answer(id, message);
}

// Comings and goings also reach clients that are still loading, whose list of players must stay true.
void Table::tellSeated(room_msg::Id id, const Message& message, const Seat& except)
{
    for (const Seat& seat : m_seats)
        if (&seat != &except)
            seat.answer(id, message);
}

Seat* Table::freeSeat(bool forRobot)
{
    // Players take the seating order from the front and robots from the back. With four seats, a
    // robot tries entry 3 first, so both kinds meet as late as possible.
    for (std::uint32_t i = 0; i < kSeatCount; ++i)
        if (Seat& seat = m_seats[m_rules.seatOrder[forRobot ? kSeatCount - 1 - i : i]]; !seat.account)
            return &seat;
    return nullptr;
}

void Table::join(Client& client)
{
    // Must be read before the client is seated, or the count could not be zero.
    const bool isFirst = playerCount() == 0;
    // With no seat free, a seat without a client holds a robot. The caller must not bring a player
    // to a table where clients hold all the seats.
    if (!freeSeat(false)) // a robot makes way
        leave(*std::find_if(m_seats.begin(), m_seats.end(), [](const Seat& seat) { return !seat.client; }));
    Seat& seat = *freeSeat(false);
    seat.account = &client.account();
    seat.client = &client;
    announceArrival(seat);
    if (isFirst)
        seatRobots();
}

// Runs before the first player learns who is seated, so nobody needs telling.
void Table::seatRobots()
{
    Random& random = m_world.random();
    // The minimum keeps the bounds in order: a minRobots of 3 with a maxRobots of 2 gives 2
    // robots.
    const std::uint32_t count = random.between(std::min(m_rules.minRobots, m_rules.maxRobots), m_rules.maxRobots);
    for (std::uint32_t i = 0; i < count; ++i) {
        Seat* seat = freeSeat(true);
        Account* robot = findIdleRobot(m_world);
        // Running out of seats or idle robots is no error; the table just starts with fewer.
        if (!seat || !robot)
            return;
        seat->account = robot;
        seat->bulletRate = random.between(1, kMaxRobotBulletRate);
        if (robot->gold() < m_room.minGold || robot->gold() > m_room.maxGold)
            fundRobot(*robot);
    }
}

void Table::fundRobot(Account& robot)
{
    // The product is formed in 64 bits. At a rate of 100, a draw of 2500 bullets puts 250000 gold
    // on top of the room's minimum.
    robot.holdings[goods::Gold] =
        m_room.minGold + std::uint64_t{m_room.rate} * m_world.random().between(kMinRobotBullets, kMaxRobotBullets);
}

void Table::announceArrival(const Seat& seat)
{
    ClientBuyuEnterTableNotify notice;
    // The seat id is the distance from the start of the array, so the seat must be an element of
    // m_seats, not a copy.
    describePlayer(*notice.mutable_add_player(), seat, &seat - m_seats.data());
    tellSeated(room_msg::EnterTableNotify, notice, seat);
}

void Table::describe(ClientBuyuEnterTableRsp& answer) const
{
    answer.set_table_id(m_id);
    answer.set_scene_id(m_sea.map());
    for (std::uint32_t id = 0; id < kSeatCount; ++id)
        if (m_seats[id].account)
            describePlayer(*answer.add_player_list(), m_seats[id], id);
}

void Table::welcome(Seat& seat)
{
    // A repeated call changes nothing, so the robots and the sea are not set going twice.
    if (std::exchange(seat.ready, true))
        return;
    // The other players may have changed their cannons while this scene was loading.
    for (const Seat& other : m_seats)
        if (other.client && &other != &seat)
            announceBulletRate(other);
    handOverRobots();
    tick();
}

void Table::handOverRobots()
{
    // The first ready seat takes on the robots that have no proxy. With none ready they stay idle
    // until the next welcome().
    const auto player = std::find_if(m_seats.begin(), m_seats.end(), [](const Seat& seat) { return seat.ready; });
    if (player == m_seats.end())
        return;
    for (Seat& seat : m_seats) {
        if (!seat.account || seat.client || seat.proxy)
            continue;
        seat.proxy = player->client;
        ClientProxyOtherNotify notice;
        notice.set_proxy_username(seat.account->username);
        seat.proxy->send(room_msg::RobotProxyNotify, notice);
    }
}

void Table::leave(Seat& seat)
{
    ClientBuyuQuitNotify notice;
    notice.set_username(seat.account->username);
    tellSeated(room_msg::QuitNotify, notice, seat);
    // When a robot leaves, its client is null, so this matches seats whose proxy is null already
    // and changes nothing.
    for (Seat& robot : m_seats)
        if (robot.proxy == seat.client)
            robot.proxy = nullptr;
    // The seat is emptied before the robots are handed over, or the leaving client could be chosen
    // again. The name was copied into the notice before this.
    seat = {};
    handOverRobots();
}

void Table::tick()
{
    bool anyReady = false;
    bool anyLoading = false;
    for (Seat& seat : m_seats) {
        anyReady |= seat.ready;
        anyLoading |= seat.client && !seat.ready;
        const bool overLimit = seat.ready && m_room.maxGold != kNoGoldLimit && seat.account->gold() > m_room.maxGold;
        // The flag lets the notice out on the first tick above the limit and holds it back on
        // later ones.
        if (overLimit && !std::exchange(seat.toldOfGoldLimit, true))
            seat.client->send(room_msg::GoldLimitNotify);
    }
    // Clients count the maps by themselves, so one that missed a change would stay a map behind.
    if (anyReady)
        m_sea.tick(!anyLoading);
}

} // namespace server
