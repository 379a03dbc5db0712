// The table of request handlers, by session and message id; owned by the World and filled by the files in answers/.
// A handler is a plain function of the client and the parsed request. Unless it is open to Anyone, it is called only
// for a client that has an account.
#pragma once

#include "server/Client.h"

#include <map>

namespace server {

enum class Access { Players, Anyone };

class Handlers {
public:
    template <typename Request>
    using Handler = void (*)(Client&, const Request&);

    template <typename Request>
    void on(lobby_msg::Id id, Handler<Request> handler, Access access = Access::Players)
    {
        m_entries[{Service::Lobby, id}] = {parsing(handler), access};
    }

    template <typename Request>
    void on(room_msg::Id id, Handler<Request> handler, Access access = Access::Players)
    {
        m_entries[{Service::Room, id}] = {parsing(handler), access};
    }

    template <typename Request>
    void on(SharedId id, Handler<Request> handler, Access access = Access::Players)
    {
        on(id.lobby, handler, access);
        on(id.room, handler, access);
    }

    // For tests: sees every request first, and keeps it from its handler by answering true.
    using Interceptor = std::function<bool(Client&, std::uint16_t id, std::string_view body)>;
    void intercept(Interceptor interceptor) { m_interceptor = std::move(interceptor); }

    void dispatch(Client& client, std::uint16_t id, std::string_view body) const;

private:
    struct Entry {
        std::function<bool(Client&, std::string_view)> handle; // false when the body does not parse
        Access access;
    };

    template <typename Request>
    static auto parsing(Handler<Request> handler)
    {
        return [handler](Client& client, std::string_view body) {
            Request request;
            if (!request.ParseFromArray(body.data(), static_cast<int>(body.size())))
                return false;
            handler(client, request);
            return true;
        };
    }

    std::map<std::pair<Service, std::uint16_t>, Entry> m_entries;
    Interceptor m_interceptor;
};

} // namespace server
