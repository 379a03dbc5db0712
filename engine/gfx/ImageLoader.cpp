/*
 * Decodes pictures on one worker thread while the owner's thread collects them in the order asked.
 * `add` queues a request and, if needed, a job whose future ties the two together; `work` runs the
 * jobs, and `takeReady` hands out the front request. The mutex guards the jobs and the stop flag,
 * while the requests stay with the owner's thread.
 */
#include "engine/gfx/ImageLoader.h"

#include <SDL.h>

namespace engine {

// `m_thread` is declared last, so all that `work` uses exists before the thread starts.
ImageLoader::ImageLoader()
    : m_thread([this] {
          work();
          SDL_TLSCleanup(); // the text of the last error, which SDL frees by itself only for its own threads
      })
{}

ImageLoader::~ImageLoader()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // Waits for a job that is running; those still queued are dropped.
    m_thread.join();
}

void ImageLoader::add(const std::string& path, bool decode, std::function<void(Texture*)> done)
{
    Request& request = m_requests.emplace_back(Request{path, std::move(done), {}});
    if (!decode)
        return;
    Job job([path] { return Image::load(path); });
    request.image = job.get_future();
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_wake.notify_one();
}

std::optional<ImageLoader::Request> ImageLoader::takeReady()
{
    if (m_requests.empty())
        return std::nullopt;
    const auto& image = m_requests.front().image;
    // A front request that is still decoding holds back finished ones behind it, which keeps the
    // order.
    if (image.valid() && image.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    return request;
}

void ImageLoader::work()
{
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping)
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked first, so that `add` need not wait for a whole decode.
        lock.unlock();
        job();
    }
}

} // namespace engine
