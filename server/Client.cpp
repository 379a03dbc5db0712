/*
 * Turns the bytes of one session into handler calls, and messages into frames for the connection's
 * writer. Each receive takes one frame and notes the request's id before dispatching, because
 * reply derives the answer's id from it.
 */
#include "server/Client.h"

#include "server/Log.h"
#include "server/World.h"
#include "server/net/Frame.h"

#include <google/protobuf/message_lite.h>

namespace server {

Client::~Client()
{
    m_world.dismiss(*this);
}

void Client::send(std::uint16_t id)
{
    m_write(Frame::data(id, {}));
}

void Client::send(std::uint16_t id, const Message& message)
{
    // A message that lacks required fields is logged but still goes out, serialized without them.
    if (!message.IsInitialized())
        logLine("the client will drop this " + message.GetTypeName() + ": no " + message.InitializationErrorString());
    m_write(Frame::data(id, message.SerializePartialAsString()));
}

void Client::send(SharedId id, const Message& message)
{
    if (service() == Service::Room)
        send(id.room, message);
    else
        send(id.lobby, message);
}

std::optional<size_t> Client::receive(std::string_view bytes)
{
    const Frame frame = Frame::read(bytes);
    switch (frame.kind) {
    case Frame::Kind::Incomplete: break;
    // Unlike an incomplete frame, a broken one yields no size at all.
    case Frame::Kind::Broken: return std::nullopt;
    case Frame::Kind::Control: m_write(Frame::keepAliveAnswer()); break;
    case Frame::Kind::Data:
        m_requestId = frame.id;
        m_world.handlers().dispatch(*this, frame.id, frame.body);
        break;
    }
    return frame.size;
}

} // namespace server
