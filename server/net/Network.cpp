/*
 * Runs TCP connections, UDP question-and-answer sockets and repeating timers on one asio event
 * loop. An accepted socket becomes a connection that collects bytes, lets its peer take whole
 * frames off the front, and sends what the peer writes through a pair of buffers. Listeners,
 * mailboxes and tickers stay in lists owned by the loop object, because their handlers capture
 * plain pointers to them. Registering one arms its first asynchronous wait, but no handler runs
 * until run() is called.
 */
#include "server/net/Network.h"

#include "server/Log.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <list>

namespace server {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

// Silence never closes a connection, since a minimised client sends nothing. Not reading for hours does.
constexpr size_t kMaxBacklog = 8 << 20;
constexpr auto kAcceptRetry = std::chrono::milliseconds(100);

// Kept alive by its pending reads and writes.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(tcp::socket socket) : m_socket(std::move(socket)) {}

    // The connection must already belong to a shared_ptr, because read() and flush() call
    // shared_from_this().
    void start(const Network::PeerMaker& makePeer)
    {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        // The writer captures a plain pointer, since a shared one stored in the peer would keep
        // the peer's own connection alive.
        m_peer = makePeer([this](std::string_view bytes) { write(bytes); });
        read();
    }

    // Closing first means that whatever the peer writes while it is being destroyed is dropped by
    // the is_open() test in write().
    void end()
    {
        close();
        m_peer.reset();
    }

private:
    // The pending read then fails and ends the peer, so a write never destroys anything under its caller.
    void close()
    {
        asio::error_code ignored;
        m_socket.close(ignored);
    }

    void read()
    {
        m_socket.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](auto error, size_t size) {
            if (!error && self->deliver(size))
                self->read();
            else
                self->end();
        });
    }

    bool deliver(size_t size)
    {
        m_received.append(m_chunk.data(), size);
        // With frames of 10 bytes and 25 bytes received, done goes to 10 and 20, then receive()
        // sees the last 5 and returns 0. One erase leaves those 5 for the next read to complete.
        for (size_t done = 0;;) {
            const auto taken = m_peer->receive(std::string_view(m_received).substr(done));
            if (!taken) {
                logLine("closing a connection that sent a broken frame");
                return false;
            }
            if (*taken == 0) {
                m_received.erase(0, done);
                return true;
            }
            done += *taken;
        }
    }

    void write(std::string_view bytes)
    {
        if (!m_socket.is_open())
            return;
        // Bytes wait here while a send is in flight, because asio needs the buffer it was given to
        // stay unchanged until the handler runs. The limit counts this queue, not the bytes in
        // m_sending.
        m_queued.append(bytes);
        if (m_queued.size() > kMaxBacklog)
            close();
        else if (m_sending.empty())
            flush();
    }

    void flush()
    {
        m_sending.swap(m_queued);
        asio::async_write(m_socket, asio::buffer(m_sending), [self = shared_from_this()](auto error, size_t) {
            // An empty m_sending marks the connection as idle. It must be cleared before flush()
            // swaps, or the bytes just sent would return to the queue and go out again.
            self->m_sending.clear();
            if (error)
                self->close();
            else if (!self->m_queued.empty())
                self->flush();
        });
    }

    tcp::socket m_socket;
    std::array<char, 4096> m_chunk;
    std::string m_received, m_queued, m_sending;
    std::unique_ptr<Peer> m_peer;
};

struct Listener {
    tcp::acceptor acceptor;
    asio::steady_timer retry;
    Network::PeerMaker makePeer;
    std::list<std::weak_ptr<Connection>> connections;

    void accept()
    {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error) { // out of descriptors, most likely: do not spin
                // Accepting resumes only from the timer's handler, so a lasting error costs one
                // attempt per 100 ms.
                retry.expires_after(kAcceptRetry);
                return retry.async_wait([this](auto) { accept(); });
            }
            const auto connection = std::make_shared<Connection>(std::move(socket));
            // Dropping expired entries at each arrival keeps the list from growing with
            // connections long gone.
            connections.remove_if([](const auto& known) { return known.expired(); });
            connections.push_back(connection);
            connection->start(makePeer);
            accept();
        });
    }
};

struct Mailbox {
    udp::socket socket;
    Network::Responder respond;
    udp::endpoint sender;
    std::array<char, 1024> datagram;

    void receive()
    {
        socket.async_receive_from(asio::buffer(datagram), sender, [this](asio::error_code error, size_t size) {
            // Passing an error code keeps a failed send from throwing out of run(). The answer is
            // sent before receive() is armed again, as that reuses both sender and datagram.
            if (const std::string answer = respond({datagram.data(), size}); !error && !answer.empty())
                socket.send_to(asio::buffer(answer), sender, 0, error);
            receive();
        });
    }
};

struct Ticker {
    asio::steady_timer timer;
    std::chrono::milliseconds interval;
    std::function<void()> task;

    void wait()
    {
        // The interval counts from the end of the task: at 100 ms, a task that takes 20 ms starts
        // about every 120 ms.
        timer.expires_after(interval);
        timer.async_wait([this](auto) {
            task();
            wait();
        });
    }
};

template <typename Socket>
Socket bound(asio::io_context& context, const char* protocol, std::uint16_t port)
{
    try {
        return Socket(context, {asio::ip::address_v4::loopback(), port});
    } catch (const asio::system_error& error) {
        throw std::runtime_error(std::string("cannot listen on ") + protocol + " port " + std::to_string(port) + ": " +
                                 error.code().message());
    }
}

} // namespace

struct Network::Loop {
    // Declared first and so destroyed last, because the sockets and timers in the lists need their
    // context until they are gone.
    asio::io_context context;
    std::list<Listener> listeners;
    std::list<Mailbox> mailboxes;
    std::list<Ticker> tickers;
};

Network::Network() : m_loop(std::make_unique<Loop>()) {}

Network::~Network()
{
    // Peers say goodbye to one another, which needs the loop whole.
    for (const Listener& listener : m_loop->listeners)
        for (const auto& known : listener.connections)
            if (const auto connection = known.lock())
                connection->end();
}

std::uint16_t Network::listen(std::uint16_t port, PeerMaker makePeer)
{
    auto& context = m_loop->context;
    auto& listener = m_loop->listeners.emplace_back(
        Listener{bound<tcp::acceptor>(context, "TCP", port), asio::steady_timer(context), std::move(makePeer)});
    // Accepting starts once the listener has its final place in the list, since the handler
    // captures its address. Asking for port 0 lets the system choose, so the port is read back
    // from the socket.
    listener.accept();
    return listener.acceptor.local_endpoint().port();
}

std::uint16_t Network::answerDatagrams(std::uint16_t port, Responder respond)
{
    auto& mailbox =
        m_loop->mailboxes.emplace_back(Mailbox{bound<udp::socket>(m_loop->context, "UDP", port), std::move(respond)});
    mailbox.receive();
    return mailbox.socket.local_endpoint().port();
}

void Network::every(std::chrono::milliseconds interval, std::function<void()> task)
{
    // The first run comes after one interval, not at once.
    m_loop->tickers.emplace_back(Ticker{asio::steady_timer(m_loop->context), interval, std::move(task)}).wait();
}

void Network::run()
{
    m_loop->context.run();
}

void Network::post(std::function<void()> task)
{
    asio::post(m_loop->context, std::move(task));
}

void Network::stop()
{
    m_loop->context.stop();
}

} // namespace server
