#include "game/tools/AsyncTask.h"

#include "engine/base/Scheduler.h"

#include <thread>
#include <utility>

namespace tools {

void AsyncTask::CreateTask(std::function<void()> task, std::function<void()> completion)
{
    const auto self = std::make_shared<AsyncTask>();
    self->m_task = std::move(task);
    self->m_completion = std::move(completion);
    self->Start();
}

void AsyncTask::Start()
{
    std::thread(&AsyncTask::ThreadFunc, shared_from_this()).detach();
}

void AsyncTask::ThreadFunc()
{
    if (m_task)
        m_task();
    engine::scheduler().post([self = shared_from_this()] { self->TaskOver(); });
}

void AsyncTask::TaskOver()
{
    // Both are freed here, on the main thread, whichever thread is the last to let go of the task.
    const auto task = std::exchange(m_task, nullptr);
    if (const auto completion = std::exchange(m_completion, nullptr))
        completion();
}

} // namespace tools
