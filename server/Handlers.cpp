/*
 * Routes a request to the handler registered for its session kind and id, unless the interceptor
 * takes it first. Requests that are unknown, premature or unparsable are logged and get no answer
 * from here.
 */
#include "server/Handlers.h"

#include "server/Log.h"

namespace server {

void Handlers::dispatch(Client& client, std::uint16_t id, std::string_view body) const
{
    if (m_interceptor && m_interceptor(client, id, body))
        return;
    const auto ignore = [&](const char* reason) {
        const std::string session = client.service() == Service::Lobby ? "lobby" : "room";
        logLine("ignoring " + session + " message " + std::to_string(id) + ": " + reason);
    };
    // The session is part of the key, so one id can mean different requests in lobby and room.
    const auto found = m_entries.find({client.service(), id});
    if (found == m_entries.end())
        ignore("no such request");
    else if (found->second.access == Access::Players && !client.isLoggedIn())
        ignore("not logged in");
    else if (!found->second.handle(client, body))
        ignore("its body does not parse");
}

} // namespace server
