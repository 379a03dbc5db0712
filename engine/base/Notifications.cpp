/*
 * Keeps a channel of observers per name and calls them in turn on the poster's thread. Ending a
 * subscription marks its observer inactive, and a sweep removes it once no post is walking the
 * channel. Channels are not erased, so the references that posts and subscriptions hold stay
 * valid.
 */
#include "engine/base/Notifications.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

#include <map>
#include <memory>
#include <string>

namespace engine::detail {
namespace {

struct Observer {
    const std::type_info& type;
    Counted* owner;
    std::function<void(void*)> callback;
    bool active = true;
};

/// The observers of one name. While a post walks the list, those that leave are only marked.
struct Channel {
    std::vector<std::shared_ptr<Observer>> observers;
    int postsRunning = 0;

    void sweep()
    {
        // Both conditions are tested anew each turn, since freeing an observer can lead back into
        // this sweep and shorten the list.
        for (std::size_t i = 0; postsRunning == 0 && i < observers.size();) {
            if (observers[i]->active) {
                ++i;
                continue;
            }
            // Freed only after the erase: what its callback holds may end further subscriptions.
            const auto leaving = std::move(observers[i]);
            observers.erase(observers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
};

using Channels = std::map<std::string, Channel, std::less<>>;

} // namespace

void post(std::string_view name, const std::type_info& type, void* object)
{
    const auto found = immortal<Channels>().find(name);
    if (found == immortal<Channels>().end())
        return;
    Channel& channel = found->second;

    ++channel.postsRunning;
    // The count is taken once, so observers added meanwhile wait for the next post. The index and
    // the shared_ptr both survive a reallocation of the list.
    for (std::size_t i = 0, count = channel.observers.size(); i < count; ++i) {
        Observer& observer = *channel.observers[i];
        if (!observer.active)
            continue;
        const Ref<Counted> alive(observer.owner);
        // typeid(void) marks an observer without an argument, which fits any object; otherwise the
        // types must match, because the callback casts the pointer unchecked.
        if (observer.type == typeid(void) || observer.type == type)
            observer.callback(object);
        else
            logError("notification %s is posted and observed with different objects", found->first.c_str());
    }
    --channel.postsRunning;
    channel.sweep();
}

Subscription observe(std::string_view name, const std::type_info& type, Counted* owner,
                     std::function<void(void*)> callback)
{
    Channel& channel = immortal<Channels>()[std::string(name)];
    channel.observers.push_back(std::make_shared<Observer>(Observer{type, owner, std::move(callback)}));
    return Subscription([&channel, observer = channel.observers.back().get()] {
        observer->active = false;
        channel.sweep();
    });
}

} // namespace engine::detail
