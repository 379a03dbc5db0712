#pragma once

namespace engine {

/// The process's one T. It is never destroyed, so that worker threads and static objects can use it to the very end.
template <class T>
T& immortal()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
