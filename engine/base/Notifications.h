#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Subscription.h"

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The notification centre. Posts are synchronous, may nest, and reach observers in the order of registration. An
// observer may end any subscription, its own included; one added during a post does not get that post.
namespace engine {

/// The name of a notification with the type of its object, declared once for posters and observers:
///
///     inline constexpr engine::Notification<const ShotBulletInfo> kShotBullet{"ShotBullet"};
///     inline constexpr engine::Notification<bool> kBackKey{"event_enterBackKey"}; // observers may write it
///     inline constexpr engine::Notification<> kLoginSuccess{"LoginSuccess"};
///
/// The object lives on the poster's stack. An observer takes it by reference or value, or takes no argument.
template <class Object = void>
struct Notification {
    std::string_view name;
};

namespace detail {
void post(std::string_view name, const std::type_info& type, void* object);
Subscription observe(std::string_view name, const std::type_info& type, Counted* owner,
                     std::function<void(void*)> observer);
} // namespace detail

inline void post(Notification<> notification)
{
    detail::post(notification.name, typeid(void), nullptr);
}

template <class Object>
void post(Notification<Object> notification, std::type_identity_t<Object>& object)
{
    detail::post(notification.name, typeid(Object), const_cast<std::remove_const_t<Object>*>(&object));
}

/// An `owner`, which must outlive the subscription, is kept alive while its observer runs.
template <class Object, class Observer>
Subscription observe(Notification<Object> notification, Observer observer, Counted* owner = nullptr)
{
    if constexpr (std::is_invocable_v<Observer&>)
        return detail::observe(notification.name, typeid(void), owner, [observer](void*) mutable { observer(); });
    else
        return detail::observe(notification.name, typeid(Object), owner,
                               [observer](void* object) mutable { observer(*static_cast<Object*>(object)); });
}

/// The subscriptions of one owner, which holds this as a member: they end with it.
class Observers {
public:
    template <class Object, class Observer>
    void add(Notification<Object> notification, Observer observer)
    {
        m_subscriptions.push_back(observe(notification, std::move(observer)));
    }
    void clear() { m_subscriptions.clear(); }

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace engine
