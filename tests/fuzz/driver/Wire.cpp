/*
 * Stands in for the network threads with a list of lines in memory. Starting a TCP worker adds a
 * line and queues its connect result; receive then passes bytes through that line's frame reader
 * into the queues of NetSystem. A datagram worker is instead kept in a closure, and its loop runs
 * when an answer is given. The globals have no lock, so all of this belongs on one thread.
 */
#include "tests/fuzz/driver/Wire.h"

#include "game/app/App.h"
#include "game/tools/net/TcpWorker.h"

#include <sys/socket.h>

#include <utility>

using namespace tools::net;

namespace {

struct Line {
    std::string_view channel;
    // Weak, so that a line counts as closed as soon as the game lets go of its worker.
    std::weak_ptr<Worker> worker;
    ConnectionSerial serial;
    FrameReader reader;
};

std::vector<Line> g_lines;
std::function<void(std::string_view)> g_receiveDatagram;
bool g_refusing = false;

// The protocol decides first; the port only tells the lobby from a room.
std::string_view channelOf(const TcpTarget& target)
{
    if (target.protocol == FrameReader::Protocol::Xml)
        return "service";
    return target.port == app::globalData().m_globalConfig.loginPort ? "lobby" : "room";
}

Line* openLine(std::string_view channel)
{
    // Searches from the back because start appends, which makes the last match the newest
    // connection.
    for (auto line = g_lines.rbegin(); line != g_lines.rend(); ++line) {
        if (line->channel == channel && !line->worker.expired())
            return &*line;
    }
    return nullptr;
}

void sendToItself(HSocket socket, std::string_view bytes)
{
    std::string ip;
    std::uint16_t port = 0;
    sockaddr_in address{};
    if (GetLocalSockAddr(socket, ip, port) && InitSockAddr_in("127.0.0.1", port, address))
        ::sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

} // namespace

// These two take the place of the game library's own.

bool Worker::start()
{
    if (const auto* tcp = dynamic_cast<TcpWorker*>(this)) {
        const TcpTarget& target = tcp->target();
        g_lines.push_back({channelOf(target), weak_from_this(), tcp->serial(), FrameReader(target.protocol)});
        // The exchange reads and clears the flag in one go, so a refusal is spent on a single
        // attempt.
        NetSystem::getInstance()->pushConnectResult({tcp->serial(), !std::exchange(g_refusing, false)});
        return true;
    }
    // The datagram worker's own loop runs, until it finds its socket empty.
    g_receiveDatagram = [self = shared_from_this()](std::string_view bytes) {
        // On a blocking socket, the loop would wait for another datagram after the first.
        SetSocketIsBlock(self->socket(), false);
        sendToItself(self->socket(), bytes);
        self->run();
    };
    return true;
}

void TcpWorker::PushSendData(_NetData frame)
{
    if (frame == controlFrame(CtlFlag_keepAlive))
        NetSystem::getInstance()->pushTcpControl({m_serial, CtlFlag_answer});
}

namespace fuzz::wire {

void receive(std::string_view channel, std::string_view bytes)
{
    Line* line = openLine(channel);
    if (!line)
        return;
    line->reader.append(bytes);
    // The bytes may complete several frames or none. An unfinished frame stays in the reader until
    // the next call brings its rest.
    while (std::optional<Frame> frame = line->reader.next())
        NetSystem::getInstance()->pushFrame(line->serial, std::move(*frame));
    // Checked after the loop, so complete frames ahead of the broken part are still delivered.
    if (line->reader.isBroken())
        close(channel);
}

void close(std::string_view channel)
{
    if (Line* line = openLine(channel)) {
        NetSystem::getInstance()->pushTcpClose({line->serial, false});
        // Makes openLine skip this line even while the game still holds the worker.
        line->worker.reset();
    }
}

bool isOpen(std::string_view channel)
{
    return openLine(channel) != nullptr;
}

void receiveDatagram(std::string_view bytes)
{
    // The handler is taken out before it runs. A second datagram therefore does nothing until
    // another datagram worker starts, and this worker is released on return.
    if (const auto receive = std::exchange(g_receiveDatagram, nullptr))
        receive(bytes);
}

void refuseNextConnect()
{
    g_refusing = true;
}

} // namespace fuzz::wire
