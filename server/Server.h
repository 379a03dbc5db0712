// The local stand-in for the directory, login, room and customer-service servers. It listens from its construction,
// runs on a thread of its own, and saves and stops when destroyed. The program's main() owns one, and so do tests.
#pragma once

#include "server/Rules.h"
#include "server/Settings.h"
#include "server/books/Account.h"

#include <functional>
#include <memory>
#include <thread>

namespace server {

class Network;
class World;

class Server {
public:
    // Throws std::runtime_error when a port is taken or the books cannot be opened.
    explicit Server(const Settings& settings, const Rules& rules = {});
    ~Server();

    const Ports& ports() const { return m_ports; }

    // Runs the task on the server's thread and waits for it: the way for another thread to read or change anything.
    void call(const std::function<void(World&)>& task);

    // A copy of a player's books. Throws std::out_of_range for an unknown name.
    Account account(const std::string& username);

    // Lets the tables' time pass at once.
    void advance(Duration time);

private:
    void listen(const Ports& wanted);

    std::unique_ptr<World> m_world;
    std::unique_ptr<Network> m_network; // its connections refer to the world
    Ports m_ports;
    std::thread m_thread;
};

} // namespace server
