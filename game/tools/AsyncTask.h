// Runs a piece of work on a thread of its own and then a completion on the main thread. The task owns itself until
// then. The work must not touch the engine's objects.
#pragma once

#include <functional>
#include <memory>

namespace tools {

class AsyncTask : public std::enable_shared_from_this<AsyncTask> {
public:
    /// Either may be empty.
    static void CreateTask(std::function<void()> task, std::function<void()> completion);

private:
    void Start();
    void ThreadFunc();
    void TaskOver();

    std::function<void()> m_task;
    std::function<void()> m_completion;
};

} // namespace tools
