// The desktop's stand-in for a phone's store and video player. No money, store or advertisement is involved: every
// purchase is a test purchase that costs nothing, and every video counts as watched. It answers from a thread of its
// own, as the Java side does. The DesktopDevice owns it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace desktop {

class TestStore {
public:
    /// Takes its price tags from the package's config/shopmall.xml, and reports that billing is ready.
    TestStore();
    /// Gives the answers that are still due.
    ~TestStore();

    void queryInventory(const std::string& productIds);
    /// Only a product that it does not know fails.
    void buy(const std::string& productId, const std::string& transactionId);
    void showVideo();

private:
    void answer(std::function<void()> report);
    void work();

    std::map<std::string, std::string> m_priceTags; ///< by product id

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_reports;
    bool m_closing = false;
    std::thread m_thread{&TestStore::work, this};
};

} // namespace desktop
