/*
 * Gives each test a server of its own that starts on first use and can be restarted on the same
 * data. The fixed seed, manual clock and empty sea keep chance and time out of the tests.
 */
#include "tests/server/ServerTest.h"

namespace server {

ServerTest::ServerTest()
{
    // mkdtemp writes the folder's final name over the X's, so it needs a string that it may
    // change.
    std::string folder = testing::TempDir() + "fishing-server-XXXXXX";
    settings = {.dataFolder = mkdtemp(folder.data()), .serverId = 7, .version = "1.0", .defaultPassword = "abc"};
    rules.seed = 1;
    rules.manualClock = true;
    rules.cheapPasswordHashes = true;
    rules.population = 0;
    rules.maxRobots = 0;
}

// The server goes first, so that it does not write to a removed folder.
ServerTest::~ServerTest()
{
    stopServer();
    std::filesystem::remove_all(settings.dataFolder);
}

Server& ServerTest::server()
{
    return m_server ? *m_server : m_server.emplace(settings, rules);
}

Player ServerTest::inLobby(const std::string& device)
{
    return arrive(server(), device);
}

Player ServerTest::atTable(const std::string& device, int roomIndex)
{
    Player player = inLobby(device);
    player.sit(roomIndex);
    player.reportSceneReady();
    return player;
}

// The player must be seated, as the fish goes into the sea of their table.
std::uint32_t ServerTest::spawn(const Player& player, std::uint32_t kind, Disguise disguise)
{
    std::uint32_t id = 0;
    server().call([&](World& world) { id = world.tableOf(player.name)->sea().spawn(kind, disguise); });
    return id;
}

void ServerTest::edit(const Player& player, const std::function<void(Account&)>& change)
{
    server().call([&](World& world) { change(*world.books().find(player.name)); });
}

} // namespace server
