/*
 * Holds a cancel function and runs it at most once: on `reset`, on destruction, or when another
 * subscription is assigned over it.
 */
#pragma once

#include <functional>
#include <utility>

namespace engine {

/// A registration that ends when its holder lets go of it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, nullptr)) {}
    Subscription& operator=(Subscription other) noexcept
    {
        // The old function moves into the parameter, whose destructor runs it.
        std::swap(m_cancel, other.m_cancel);
        return *this;
    }
    ~Subscription() { reset(); }

    void reset()
    {
        // Emptied before the call, so a cancel function that comes back here finds nothing to run.
        if (const auto cancel = std::exchange(m_cancel, nullptr))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

} // namespace engine
