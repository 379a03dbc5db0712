#pragma once

#include "engine/gfx/Image.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

class Texture;

/// Decodes pictures on a thread of its own, and gives them back in the order asked. Owned by `Pictures`.
class ImageLoader {
public:
    struct Request {
        std::string path;
        std::function<void(Texture*)> done;
        /// Not valid for a request that needed no decoding.
        std::future<std::optional<Image>> image;
    };

    ImageLoader();
    ~ImageLoader();

    void add(const std::string& path, bool decode, std::function<void(Texture*)> done);
    /// The oldest request, once it is ready.
    std::optional<Request> takeReady();
    std::size_t pendingCount() const { return m_requests.size(); }

private:
    using Job = std::packaged_task<std::optional<Image>()>;

    void work();

    std::deque<Request> m_requests;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace engine
