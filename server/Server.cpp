/*
 * Opens the ports, starts the timers and runs the world on a single network thread. Other threads
 * reach the world through call, on which account and advance are built.
 */
#include "server/Server.h"

#include "protoc/CLIENT_GET_LOGIN_LIST.pb.h"
#include "server/ServiceChat.h"
#include "server/World.h"
#include "server/net/Frame.h"
#include "server/net/Network.h"

#include <future>

namespace server {
namespace {

constexpr Duration kTick = 100ms;
constexpr Duration kSaveInterval = 1s;

// Answers a login list request with one entry for this server, and anything else with an empty
// string. The person count is by username, so a player with both a lobby and a room session counts
// once.
std::string answerDirectoryQuery(std::string_view datagram, const World& world, std::uint16_t loginPort)
{
    const Frame query = Frame::read(datagram);
    if (query.kind != Frame::Kind::Data || query.id != directory_msg::LoginListReq)
        return {};
    com_protocol::ClientGetLoginListRsp list;
    auto& entry = *list.add_login_info_list();
    entry.set_ip(kWireAddress);
    entry.set_port(loginPort);
    entry.set_current_persons(world.online().size());
    entry.set_service_id(world.settings().serverId);
    return Frame::data(directory_msg::LoginListRsp, list.SerializePartialAsString());
}

} // namespace

Server::Server(const Settings& settings, const Rules& rules)
    : m_world(std::make_unique<World>(settings, rules)), m_network(std::make_unique<Network>())
{
    // Ports and timers are set up before the thread starts, so nothing here has to go through
    // call.
    listen(settings.ports);
    if (!rules.manualClock)
        m_network->every(kTick, [this] { m_world->advance(kTick); });
    m_network->every(kSaveInterval, [this] { m_world->books().save(); });
    m_thread = std::thread([this] { m_network->run(); });
}

Server::~Server()
{
    // The thread uses the network and the world, so it must have ended before the members are
    // destroyed.
    m_network->stop();
    m_thread.join();
}

void Server::listen(const Ports& wanted)
{
    const auto clientsOf = [this](const RoomRule* room) {
        return [this, room](Peer::Writer write) { return std::make_unique<Client>(*m_world, std::move(write), room); };
    };
    m_ports.login = m_network->listen(wanted.login, clientsOf(nullptr));
    m_ports.service = m_network->listen(
        wanted.service, [](Peer::Writer write) { return std::make_unique<ServiceChat>(std::move(write)); });
    m_ports.directory = m_network->answerDatagrams(wanted.directory, [this](std::string_view datagram) {
        // The port is read when a query arrives, so it is the one really taken, even if 0 was
        // wanted.
        return answerDirectoryQuery(datagram, *m_world, m_ports.login);
    });
    // Clients keep a pointer to their room's rule, so the vector of rooms must not be resized from
    // here on.
    for (const RoomRule& room : m_world->rules().rooms)
        m_world->roomPorts()[room.id] = m_network->listen(0, clientsOf(&room));
}

void Server::call(const std::function<void(World&)>& task)
{
    // The packaged task carries an exception from the server's thread to the caller, where get
    // rethrows it. Capturing the task by reference works because the caller waits.
    const auto job = std::make_shared<std::packaged_task<void()>>([&] { task(*m_world); });
    auto done = job->get_future();
    m_network->post([job] { (*job)(); });
    done.get();
}

Account Server::account(const std::string& username)
{
    Account copy;
    call([&](World& world) { copy = world.books().accounts().at(username); });
    return copy;
}

void Server::advance(Duration time)
{
    call([time](World& world) {
        // Steps are as long as the timer's, with a shorter last one: 250 ms become 100, 100 and
        // 50.
        for (Duration left = time; left > 0ms; left -= kTick)
            world.advance(std::min(left, kTick));
    });
}

} // namespace server
