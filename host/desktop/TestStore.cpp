/*
 * Answers store and video requests by queueing reports that one worker thread runs in the order
 * they came. A request only looks up price tags and queues its report, so the game's entry points
 * are not entered from inside the call that asked. The price tags are complete before the first
 * report is queued and are only read after that.
 */
#include "host/desktop/TestStore.h"

#include "game/app/NativeEntries.h"
#include "game/tools/BaseFunc.h"
#include "game/tools/Format.h"
#include "game/tools/Xml.h"

namespace desktop {

TestStore::TestStore()
{
    const tools::XmlFile file("config/shopmall.xml", "config");
    std::string currency = file.root().child("rmbflag").text();
    std::erase(currency, ','); // which separates the prices in the answer
    for (const char* section : {"coin", "tools"}) {
        for (const tools::XmlElement entry : file.root().child(section).list("type"))
            m_priceTags[entry.attribute("id")] = tools::formatText("%s%.2f", currency, entry.floatAttribute("price"));
    }
    answer([] { app::jniGooglePayInit(true); });
}

TestStore::~TestStore()
{
    // The flag is set by a report at the end of the queue, so the earlier ones still run first.
    // After construction only the worker touches it, which is why it needs no lock.
    answer([this] { m_closing = true; });
    m_thread.join();
}

void TestStore::queryInventory(const std::string& productIds)
{
    std::vector<std::string> ids;
    tools::My_SplitString(productIds, ',', ids);
    std::string inventory;
    for (const std::string& id : ids) {
        // An unknown id is left out. With tags for 7 and 8, "7,9,8" gives "7,$0.99,8,$1.99,", with
        // a comma after the last tag too.
        if (const auto tag = m_priceTags.find(id); tag != m_priceTags.end())
            inventory += id + ',' + tag->second + ',';
    }
    answer([inventory] { app::jniGoogleQueryInventoryResults(inventory); });
}

void TestStore::buy(const std::string& productId, const std::string& transactionId)
{
    const std::string orderId = "test-order-" + transactionId;
    // The reports capture copies, as they may run after the caller's strings are gone.
    if (m_priceTags.contains(productId))
        answer([=] { app::jniGooglePaySuccess(transactionId, 0, orderId, "fishing", productId, "test-purchase"); });
    else
        answer([=] { app::jniGooglePayFail(transactionId, orderId); });
}

void TestStore::showVideo()
{
    answer(app::jniVideoPlaySuccess);
}

void TestStore::answer(std::function<void()> report)
{
    const std::lock_guard lock(m_mutex);
    m_reports.push_back(std::move(report));
    m_wake.notify_one();
}

void TestStore::work()
{
    while (!m_closing) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_reports.empty(); });
        const std::function<void()> report = std::move(m_reports.front());
        m_reports.pop_front();
        // Unlocked before the call, so that a report that leads to another request can queue it
        // without a deadlock.
        lock.unlock();
        report();
    }
}

} // namespace desktop
