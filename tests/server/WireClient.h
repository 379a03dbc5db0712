// A bare client of the framed protocol over a real socket, with which the tests play the game's part. It shares no
// code with the server's own framing. Whatever fails to arrive in time throws, and so fails the test.
#pragma once

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

class WireClient {
public:
    enum class Transport { Tcp, Udp };

    explicit WireClient(std::uint16_t port, Transport transport = Transport::Tcp);
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;
    ~WireClient();

    void sendBytes(const std::string& bytes);
    std::string receiveBytes(size_t count);
    bool isClosedByServer();

    static std::string frame(std::uint16_t id, const std::string& body = {});
    void send(std::uint16_t id) { sendBytes(frame(id)); }
    void send(std::uint16_t id, const google::protobuf::MessageLite& message);

    // The oldest message of the id, waited for if need be. Messages of other ids are kept.
    template <typename Message>
    Message await(std::uint16_t id)
    {
        return parsed<Message>(awaitBody(id));
    }

    template <typename Answer>
    Answer ask(std::uint16_t id, const auto&... request)
    {
        send(id, request...);
        return await<Answer>(id + 1);
    }

    // Waits for a keep-alive's answer: by then the server has handled all that was sent, and all it sent has arrived.
    void settle();

    // All messages of the id that the server has sent so far.
    std::vector<std::string> takeBodies(std::uint16_t id);
    size_t takeCount(std::uint16_t id) { return takeBodies(id).size(); }

    template <typename Message>
    std::vector<Message> takeAll(std::uint16_t id)
    {
        std::vector<Message> messages;
        for (const std::string& body : takeBodies(id))
            messages.push_back(parsed<Message>(body));
        return messages;
    }

private:
    template <typename Message>
    static Message parsed(const std::string& body)
    {
        Message message;
        if (!message.ParseFromString(body))
            throw std::runtime_error("the game would drop this " + message.GetTypeName());
        return message;
    }

    bool fill();
    bool receiveFrame(); // true for a keep-alive's answer
    std::string awaitBody(std::uint16_t id);

    int m_socket;
    std::string m_bytes;
    std::deque<std::pair<std::uint16_t, std::string>> m_inbox;
};
