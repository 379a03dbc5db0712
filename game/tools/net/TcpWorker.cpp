/*
 * Runs one TCP connection off the main thread. `run` connects, reports the outcome and, on
 * success, lets `Start` spawn a receiving and a sending thread and wait for the close. Both
 * threads use the same socket; the send queue and `m_closed` are guarded by `m_mutex`, and
 * `m_changed` wakes those who wait for a change in either. Received bytes pass through a
 * FrameReader to the NetSystem. After a close the sender empties the queue before the socket is
 * shut down.
 */
#include "game/tools/net/TcpWorker.h"

#include "game/tools/Check.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <utility>

namespace tools::net {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadSize = 100'000;
/// How often a connect that is under way looks whether it is still wanted.
constexpr int kConnectPollMilliseconds = 50;

} // namespace

// The socket is created here, but a failure shows only in `ConnectThread`, where it counts as a
// failed connect.
TcpWorker::TcpWorker(ConnectionSerial serial, TcpTarget target)
    : Worker(CreateTcpHSocket()), m_serial(serial), m_target(std::move(target))
{}

void TcpWorker::PushSendData(_NetData frame)
{
    const std::lock_guard lock(m_mutex);
    m_sendQueue.push_back(std::move(frame));
    // The sending thread and `Start` wait on the same condition, so waking just one could wake the
    // wrong one.
    m_changed.notify_all();
}

void TcpWorker::ClearSendData()
{
    const std::lock_guard lock(m_mutex);
    m_sendQueue.clear();
}

void TcpWorker::run()
{
    const bool connected = ConnectThread();
    // Pushed before `Start`, so the result is queued ahead of any received frame or close notice.
    report([&] { NetSystem::getInstance()->pushConnectResult({m_serial, connected}); });
    if (connected)
        Start();
}

bool TcpWorker::ConnectThread()
{
    const char* host = m_target.host.c_str();
    const std::optional<std::string> ip = RemoteDns(host);
    sockaddr_in address{};
    if (!ip || !InitSockAddr_in(*ip, m_target.port, address)) {
        LOG_INFO("<error> %s : %d line RemoteDns(%s) Get IP Failed!!", __func__, __LINE__, host);
        return false;
    }
    LOG_INFO("server host:%s port:%d!!!!!!!!!!!!!", host, m_target.port);

    if (IsInvalidSocket(m_socket)) {
        LOG_INFO("<error> %s : %d Line Create socket error!!", __func__, __LINE__);
        return false;
    }
    // Non-blocking only while connecting, so that the wait can be given up. The two threads later
    // rely on blocking calls.
    if (!SetSocketIsBlock(m_socket, false)) {
        LOG_ERROR("<error> %s : %d Line set socket no block failed", __func__, __LINE__);
        return false;
    }

    auto* peer = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::connect(m_socket, peer, size) != 0 && (GetSocketLastError() != EINPROGRESS || !awaitConnect()))
        return false;
    // A refused connect also ends the wait, but leaves no peer.
    if (::getpeername(m_socket, peer, &size) != 0)
        return false;

    if (!SetSocketIsBlock(m_socket, true)) {
        LOG_ERROR("<error> %s : %d Line set socket block failed", __func__, __LINE__);
        return false;
    }
    return true;
}

bool TcpWorker::awaitConnect() const
{
    const Clock::time_point deadline = Clock::now() + m_target.connectTimeOut;
    pollfd writable{.fd = m_socket, .events = POLLOUT};
    // Each round waits at most 50 ms, so a close is noticed about that soon instead of after the
    // whole time-out, which for 10 s would be some 200 rounds.
    while (!isClosed() && Clock::now() < deadline) {
        if (::poll(&writable, 1, kConnectPollMilliseconds) > 0)
            return true;
    }
    return false;
}

void TcpWorker::Start()
{
    // The destructors of these futures wait for their threads, so `Start` does not return while
    // either still uses this object. The final shutdown wakes a thread that is still blocked on
    // the socket.
    const std::future<void> receiving = std::async(std::launch::async, [this] { RecvThread(); });
    const std::future<void> sending = std::async(std::launch::async, [this] { SendThread(); });
    {
        std::unique_lock lock(m_mutex);
        // Only `close` ends this wait, even when the peer has hung up and the receiving thread is
        // gone.
        m_changed.wait(lock, [this] { return m_closed; });
    }

    // Closing a socket with unread input resets the connection, and the peer may lose our last frames with it. So the
    // receive thread reads on until the peer, having seen the end of our stream, closes its side.
    const Clock::time_point deadline = Clock::now() + kFlushTime;
    // One deadline serves both waits: if sending takes 300 of the 500 ms, receiving has 200 left.
    sending.wait_until(deadline);
    ::shutdown(m_socket, SHUT_WR);
    receiving.wait_until(deadline);
    ::shutdown(m_socket, SHUT_RDWR);
}

void TcpWorker::RecvThread()
{
    FrameReader reader(m_target.protocol);
    std::vector<char> buffer(kReadSize);
    while (RecvData(reader, buffer)) {
    }
    // After a local close `report` drops this notice, so the owner does not hear of its own close
    // as the peer's.
    report([this] { NetSystem::getInstance()->pushTcpClose({m_serial, false}); });
    LOG_INFO("tcp RecvThread quit!!!!!!");
}

bool TcpWorker::RecvData(FrameReader& reader, std::vector<char>& buffer)
{
    const ssize_t received = ::recv(m_socket, buffer.data(), buffer.size(), 0);
    // 0 means that the peer ended its stream. An interrupted call is simply repeated.
    if (received <= 0)
        return received < 0 && GetSocketLastError() == EINTR;

    reader.append({buffer.data(), static_cast<std::size_t>(received)});
    // One read may hold several frames or only part of one, which is why the reader lives as long
    // as the thread.
    while (std::optional<Frame> frame = reader.next())
        report([&] { NetSystem::getInstance()->pushFrame(m_serial, std::move(*frame)); });
    if (reader.isBroken())
        LOG_ERROR("%s:%d sent a frame of impossible length", m_target.host.c_str(), m_target.port);
    return !reader.isBroken();
}

void TcpWorker::SendThread()
{
    for (std::vector<_NetData> frames; !(frames = GetAllSendDataAndClearAll()).empty();) {
        if (!std::all_of(frames.begin(), frames.end(), [this](const _NetData& frame) { return sendWhole(frame); })) {
            // Nothing may follow half a frame. The receive thread wakes and reports the close.
            ::shutdown(m_socket, SHUT_RDWR);
            break;
        }
    }
    LOG_INFO("tcp SendThread quit!!!!!!");
}

std::vector<_NetData> TcpWorker::GetAllSendDataAndClearAll()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closed || !m_sendQueue.empty(); });
    // Takes the whole queue at once, so that sending needs no lock and `PushSendData` does not
    // wait for the network.
    return std::exchange(m_sendQueue, {});
}

bool TcpWorker::sendWhole(const _NetData& frame) const
{
    for (std::size_t sent = 0; sent < frame.size();) {
        // `send` may take only a part: if 600 of 1000 bytes went, the next call starts at 600 with
        // 400 left. MSG_NOSIGNAL makes a lost peer an error instead of a signal that would end the
        // process.
        const ssize_t count = ::send(m_socket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (count >= 0) {
            sent += static_cast<std::size_t>(count);
        } else if (GetSocketLastError() != EINTR) {
            LOG_ERROR("<error> %s : %d Line socket send error nbytes:%zu,data.m_len:%zu", __func__, __LINE__, sent,
                      frame.size());
            return false;
        }
    }
    return true;
}

} // namespace tools::net
