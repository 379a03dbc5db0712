// Two small aids for objects whose callbacks may destroy them.
#pragma once

#include <memory>

namespace tools {

struct CallRelease {
    template <typename T>
    void operator()(T* object) const
    {
        object->Release();
    }
};

/// The owner of a session or connection, which ends with `Release()` and not with `delete`.
template <typename T>
using Owned = std::unique_ptr<T, CallRelease>;

/// A member that lets others see whether its object still exists: take `watch()` before running a callback, or put
/// it into a queued task, and ask it `expired()` afterwards.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> watch() const { return m_token; }

private:
    std::shared_ptr<void> m_token = std::make_shared<char>();
};

} // namespace tools
