// The fixture's side of the server.
#include "tests/e2e/harness/Traffic.h"

#include "game/app/App.h"
#include "server/World.h"
#include "tests/e2e/harness/PackageConfig.h"

#include <google/protobuf/message_lite.h>

namespace e2e {

void GameTest::startServer()
{
    // The flag stays set after stopServer, so a stopped server is not started again by a later
    // call; server() then finds a null pointer and gives up.
    if (std::exchange(m_serverWasStarted, true))
        return;
    auto settings = server::Settings::load(package.path(), m_serverData.path());
    // The loaded ports are dropped. Those that the running server reports are written into the
    // game's package instead.
    settings.ports = {};
    m_server = std::make_unique<server::Server>(settings, rules);
    setServerPorts(package, m_server->ports());

    // Runs for requests on the server's thread. It notes the body first, so overridden and ignored
    // requests are counted too; false then leaves the request to the server, and true takes it
    // away.
    const auto record = [&traffic = *m_traffic](server::Client& client, std::uint16_t number, std::string_view body) {
        const MessageId id(client.service() == server::Service::Room, number);
        traffic.requests[id].emplace_back(body);
        const auto answer = traffic.answers.find(id);
        if (answer == traffic.answers.end())
            return false;
        // A null entry means silence: the request is taken, but nothing is sent back.
        if (answer->second)
            client.reply(*answer->second);
        return true;
    };
    m_server->call([&](server::World& world) { world.handlers().intercept(record); });
}

void GameTest::stopServer()
{
    startServer(); // so that the game's configuration names ports that nobody else has
    m_server.reset();
}

server::Server& GameTest::server()
{
    startServer();
    if (!m_server)
        giveUp("the server has been stopped");
    return *m_server;
}

void GameTest::push(MessageId id, const google::protobuf::MessageLite& message)
{
    const std::string player = app::globalData().getLoginName();
    bool sent = false;
    server().call([&](server::World& world) {
        const server::Presence presence = world.presence(player);
        if (server::Client* session = id.room ? presence.room : presence.lobby) {
            session->send(id.number, message);
            sent = true;
        }
    });
    // Checked out here so that the test gives up on its own thread and not inside the server's
    // task. The flag is a local, so call must not return before the task has run.
    if (!sent)
        giveUp("the player has no session for message " + std::to_string(id.number));
    settle();
}

void GameTest::answerWith(MessageId request, const google::protobuf::MessageLite& answer)
{
    // Only the base class is known here, so New makes an empty message of the same concrete type
    // and the merge fills it. The copy can be sent long after the caller's message is gone.
    const std::shared_ptr<google::protobuf::MessageLite> copy(answer.New());
    copy->CheckTypeAndMergeFrom(answer);
    server().call([&](server::World&) { m_traffic->answers[request] = copy; });
}

void GameTest::ignore(MessageId request)
{
    server().call([&](server::World&) { m_traffic->answers[request] = nullptr; });
}

int GameTest::requestCount(MessageId id)
{
    std::size_t count = 0;
    server().call([&](server::World&) { count = m_traffic->requests[id].size(); });
    return static_cast<int>(count);
}

std::string GameTest::lastRequestBody(MessageId id)
{
    // Must come first, because back() on an empty list is undefined.
    if (requestCount(id) == 0)
        giveUp("no request " + std::to_string(id.number) + " has reached the server");
    std::string body;
    server().call([&](server::World&) { body = m_traffic->requests[id].back(); });
    return body;
}

} // namespace e2e
