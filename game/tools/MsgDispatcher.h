// Routes each message that a session receives to the handlers registered for its service and id. There is one
// dispatcher for the process, used on the main thread only. A class of handlers derives from IMsgObserver:
//
//     registerMsgObserver(tools::enServiceType_lobby, lobby_msg::LoginRsp, &Hall_MsgHandler::onLogin);
//     void Hall_MsgHandler::onLogin(const com_protocol::ClientLoginRsp& rsp)
//
// A handler may register, unregister or destroy any observer, its own included, while it runs.
#pragma once

#include "game/tools/Check.h"
#include "game/tools/ServiceType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

namespace tools {

class IMsgObserver;

/// The body is valid only during the call, and null when it is empty.
using MsgHandler = std::function<void(const void* data, int length)>;

/// Parses a received body; logs and returns false when it is malformed or lacks a required field.
bool parseBody(google::protobuf::MessageLite& rsp, const void* pData, int len, Site site = Site::here());

class MsgDispatcher {
public:
    static MsgDispatcher* getInstance();

    bool registerMsgObserver(enServiceType sType, std::uint16_t msgId, MsgHandler handler, IMsgObserver* observer);
    /// Removes the observer's first registration for this message.
    void unregisterMsgObserver(enServiceType sType, std::uint16_t msgId, IMsgObserver* observer);

    /// Calls the message's handlers in the order of their registration.
    void onRecv(enServiceType sType, std::uint16_t msgId, const void* data, int length);

private:
    struct _MsgObserver {
        IMsgObserver* observer;
        MsgHandler handler;
    };

    std::map<std::uint32_t, std::vector<std::shared_ptr<_MsgObserver>>> m_observers;
};

/// Its registrations end with it.
class IMsgObserver {
public:
    IMsgObserver() = default;
    IMsgObserver(const IMsgObserver&) = delete;
    IMsgObserver& operator=(const IMsgObserver&) = delete;
    virtual ~IMsgObserver();

    /// The usual form: the handler gets the parsed message. A body that does not parse is logged and dropped.
    template <typename Self, typename Message>
    bool registerMsgObserver(enServiceType sType, std::uint16_t msgId, void (Self::*func)(const Message&),
                             Site site = Site::here())
    {
        CHECK_PTR(func, false);
        return registerMsgObserver(sType, msgId, [self = static_cast<Self*>(this), func, site](auto data, int length) {
            Message message;
            if (parseBody(message, data, length, site))
                (self->*func)(message);
        });
    }

    /// For a handler that must act before the body is parsed, or never reads it.
    template <typename Self>
    bool registerMsgObserver(enServiceType sType, std::uint16_t msgId, void (Self::*func)(const void*, int))
    {
        CHECK_PTR(func, false);
        return registerMsgObserver(sType, msgId, std::bind_front(func, static_cast<Self*>(this)));
    }

    bool registerMsgObserver(enServiceType sType, std::uint16_t msgId, MsgHandler func);
    void unregisterMsgObserver(enServiceType sType, std::uint16_t msgId);
    void removeAllMsgObserver();

private:
    std::vector<std::uint32_t> m_keys;
};

} // namespace tools
