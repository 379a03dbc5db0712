/*
 * Sends datagrams on the caller's thread and receives them on a worker thread. `ReCreateSocket`
 * makes a Receiver that owns the socket, the options and `Bind` reach it through `socket()`, and
 * `StartRecvData` starts its loop. What arrives is posted to the scheduler, where the owner's
 * callbacks run. `ShutDown` closes the Receiver for good, and calls still waiting in the scheduler
 * then leave the owner alone.
 */
#include "game/tools/net/UdpConnect.h"

#include "engine/base/Scheduler.h"
#include "game/tools/Check.h"
#include "game/tools/net/Frames.h"
#include "game/tools/net/Worker.h"

#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace tools::net {

/// The socket and its receive thread. The owner is touched only on the main thread, and only while this is not closed.
class UdpConnect::Receiver final : public Worker {
public:
    explicit Receiver(UdpConnect& owner) : Worker(CreateUdpHSocket()), m_owner(owner) {}

    // The exchange sets the flag and reads its old value in one step, so a second call finds it
    // set and starts no second thread.
    bool startOnce() { return m_running.exchange(true) || start(); }

    void close() override
    {
        // Closed first, so the thread that the shutdown wakes can no longer report an error.
        Worker::close();
        ::shutdown(m_socket, SHUT_RDWR); // wakes a waiting receive
    }

private:
    static constexpr std::size_t kLongestDatagram = 1024;

    void run() override
    {
        while (!isClosed() && _RecvData()) {
        }
        LOG_INFO("udp RecvThread quit!!!!!!");
    }

    bool _RecvData()
    {
        char datagram[kLongestDatagram];
        sockaddr_in sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size =
            ::recvfrom(m_socket, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&sender), &senderSize);

        if (size < 0) {
            const int error = GetSocketLastError();
            if (error == EINTR)
                return true;
            // Cleared before the report, so that the error callback can call `StartRecvData` and
            // get a new thread on the same socket.
            m_running = false;
            callOwner(&UdpConnect::m_onError, [error](const ErrorFunc& onError) { onError(error); });
            return false;
        }
        // A datagram too short for the header is skipped, and receiving goes on.
        if (static_cast<std::size_t>(size) >= kDataHeaderSize) {
            const Frame frame = readDataFrame({datagram, static_cast<std::size_t>(size)});
            // Captured by value, because the call runs later, when the locals of this function are
            // gone.
            callOwner(&UdpConnect::m_onRecv, [frame, sender](const RecvFunc& onRecv) {
                onRecv(frame.msgId, frame.payload.empty() ? nullptr : frame.payload.data(),
                       static_cast<int>(frame.payload.size()), intToIp(sender.sin_addr.s_addr), ntohs(sender.sin_port));
            });
        }
        return true;
    }

    /// On the main thread, hands `call` a copy of one of the owner's callbacks, which may release the owner.
    template <typename Callback, typename Call>
    void callOwner(Callback UdpConnect::*member, Call call)
    {
        // The closed state is checked twice: by `report` before posting and again on the main
        // thread, since `ShutDown` may come in between. `alive` keeps the Receiver valid for the
        // second check even when the owner is already gone.
        report([&] {
            engine::scheduler().post([this, alive = shared_from_this(), member, call] {
                if (!isClosed() && m_owner.*member)
                    call(Callback(m_owner.*member));
            });
        });
    }

    UdpConnect& m_owner;
    std::atomic<bool> m_running = false;
};

UdpConnect::UdpConnect()
{
    InitEnvironment();
}

UdpConnect::~UdpConnect()
{
    ShutDown();
    LOG_INFO("********release UdpConnect");
}

bool UdpConnect::ReCreateSocket()
{
    ShutDown();
    m_receiver = std::make_shared<Receiver>(*this);
    // A receiver without a socket is dropped, so a non-null `m_receiver` always has a valid one.
    if (IsInvalidSocket(socket()))
        m_receiver.reset();
    return m_receiver != nullptr;
}

bool UdpConnect::ShutDown()
{
    // Emptied before the callback runs, so a `ShutDown` from inside it finds nothing left to
    // close.
    if (const auto receiver = std::exchange(m_receiver, nullptr)) {
        receiver->close();
        // A copy, because the callback may release the connection and `m_onClose` with it. No
        // member is touched afterwards.
        if (const CloseFunc onClose = m_onClose)
            onClose();
    }
    return true;
}

int UdpConnect::socket() const
{
    // Without a receiver the system calls get an invalid descriptor and fail, which makes the
    // functions below return false.
    return m_receiver ? m_receiver->socket() : kNoSocket;
}

bool UdpConnect::Bind(const std::string& ip, std::uint16_t port)
{
    return bindTo(socket(), ip, port);
}

bool UdpConnect::GetBindLocalIpAndPort(std::string& ip, std::uint16_t& port) const
{
    return GetLocalSockAddr(socket(), ip, port);
}

bool UdpConnect::SetRecvTimeOut(unsigned milliseconds)
{
    return setTimeOut(socket(), SO_RCVTIMEO, milliseconds);
}

bool UdpConnect::SetSendTimeOut(unsigned milliseconds)
{
    return setTimeOut(socket(), SO_SNDTIMEO, milliseconds);
}

bool UdpConnect::SetRecvBufSize(unsigned bytes)
{
    return ::setsockopt(socket(), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0;
}

bool UdpConnect::SendData(const void* data, int length, const std::string& ip, std::uint16_t port)
{
    sockaddr_in address{};
    // A failed `sendto` gives -1, which cannot equal a length that is at least 0. Length 0 sends
    // an empty datagram.
    return length >= 0 && InitSockAddr_in(ip, port, address) &&
           ::sendto(socket(), data, static_cast<std::size_t>(length), MSG_NOSIGNAL,
                    reinterpret_cast<const sockaddr*>(&address), sizeof address) == length;
}

bool UdpConnect::StartRecvData()
{
    return m_receiver && m_receiver->startOnce();
}

} // namespace tools::net
