/*
 * Routes each received message to the handlers registered for its service type and message id, in
 * the order of their registration. An observer registers through its own methods, which pass the
 * handler to the shared dispatcher and note the key. Those notes let the observer withdraw
 * whatever is left when it is destroyed, so both sides must change together.
 */
#include "game/tools/MsgDispatcher.h"

#include "engine/base/Immortal.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <utility>

#define CHECK_SERVICE(sType, ...)                                                                                      \
    CHECK_TRUE_AS("sType < enServiceType_max", sType >= 0 && sType < enServiceType_max, __VA_ARGS__)

namespace tools {

namespace {

constexpr int kServiceShift = 16;

std::uint32_t dispatchKey(enServiceType sType, std::uint16_t msgId)
{
    // The service type sits above the 16 bits of the message id: service 2 with message 5 gives
    // 131077.
    return static_cast<std::uint32_t>(sType) << kServiceShift | msgId;
}

} // namespace

bool parseBody(google::protobuf::MessageLite& rsp, const void* pData, int len, Site site)
{
    if (rsp.ParseFromArray(pData, len))
        return true;
    // Logged under the given `site`, so that the line does not name this helper.
    logFalse("rsp.ParseFromArray(pData, len)", site);
    return false;
}

MsgDispatcher* MsgDispatcher::getInstance()
{
    static MsgDispatcher* const m_single = &engine::immortal<MsgDispatcher>();
    return m_single;
}

bool MsgDispatcher::registerMsgObserver(enServiceType sType, std::uint16_t msgId, MsgHandler handler,
                                        IMsgObserver* observer)
{
    CHECK_SERVICE(sType, false);
    // Duplicates are not looked for: an observer that registers twice for a message is called
    // twice.
    m_observers[dispatchKey(sType, msgId)].push_back(
        std::make_shared<_MsgObserver>(_MsgObserver{observer, std::move(handler)}));
    return true;
}

void MsgDispatcher::unregisterMsgObserver(enServiceType sType, std::uint16_t msgId, IMsgObserver* observer)
{
    CHECK_SERVICE(sType);
    const auto found = m_observers.find(dispatchKey(sType, msgId));
    if (found == m_observers.end())
        return;
    auto& list = found->second;
    // Removes one registration per call, the oldest of this observer. The list stays in the map
    // even when empty, so a later message finds it and logs no missing handler.
    const auto first = std::find_if(list.begin(), list.end(), [&](auto& entry) { return entry->observer == observer; });
    if (first != list.end())
        list.erase(first);
}

void MsgDispatcher::onRecv(enServiceType sType, std::uint16_t msgId, const void* data, int length)
{
    CHECK_SERVICE(sType);
    const auto found = m_observers.find(dispatchKey(sType, msgId));
    if (found == m_observers.end()) {
        LOG_ERROR("<error> %s : %d Line serviceType:%d msgID:%d no handler", __func__, __LINE__, sType, msgId);
        return;
    }
    // Weak copies: a registration that an earlier handler removes is skipped, and the running one stays alive.
    const std::vector<std::weak_ptr<_MsgObserver>> registrations(found->second.begin(), found->second.end());
    // A handler registered during this loop is not in the copy and first runs with the next
    // message.
    for (const auto& registration : registrations) {
        if (const auto entry = registration.lock())
            entry->handler(data, length);
    }
}

IMsgObserver::~IMsgObserver()
{
    // Without this the dispatcher would keep the handlers and the pointer to an observer that is
    // gone.
    removeAllMsgObserver();
}

bool IMsgObserver::registerMsgObserver(enServiceType sType, std::uint16_t msgId, MsgHandler func)
{
    CHECK_PTR(func, false);
    if (!MsgDispatcher::getInstance()->registerMsgObserver(sType, msgId, std::move(func), this))
        return false;
    // Noted only once the dispatcher has accepted, one key for each registration, repeats
    // included.
    m_keys.push_back(dispatchKey(sType, msgId));
    return true;
}

void IMsgObserver::unregisterMsgObserver(enServiceType sType, std::uint16_t msgId)
{
    CHECK_SERVICE(sType);
    MsgDispatcher::getInstance()->unregisterMsgObserver(sType, msgId, this);
    // Drops a single key, to match the single registration removed above.
    if (const auto key = std::find(m_keys.begin(), m_keys.end(), dispatchKey(sType, msgId)); key != m_keys.end())
        m_keys.erase(key);
}

void IMsgObserver::removeAllMsgObserver()
{
    // The keys are moved out first, so the member is already empty while the loop runs and a
    // second call does nothing.
    for (const std::uint32_t key : std::exchange(m_keys, {})) {
        // Undoes `dispatchKey`: 131077 shifted gives service 2, and the cast keeps the low 16
        // bits, message 5.
        MsgDispatcher::getInstance()->unregisterMsgObserver(static_cast<enServiceType>(key >> kServiceShift),
                                                            static_cast<std::uint16_t>(key), this);
    }
}

} // namespace tools
