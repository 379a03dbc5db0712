// In-app purchase. The server opens a transaction, the device's store takes the payment, and the server checks the
// store's result before anything is credited. Each request goes on the room session while a table is open, and on the
// lobby session otherwise, so a purchase may begin on one and end on the other. One object for the process.
#pragma once

#include "engine/base/Notifications.h"

#include <string>
#include <vector>

namespace tools {
class Session;
}

class PayCenter {
public:
    enum ItemType : int { kGold = 0, kItem = 1 };
    enum StoreOutcome : int { kPaid = 0, kFailed = 1 };

    struct StoreResult {
        int result = kFailed;
        std::string transactionId;
        float money = 0;
        std::string orderId;
        std::string packageName;
        std::string productId;
        std::string purchaseToken;
    };

    static PayCenter* getInstance();

    /// `itemId` is the id of an entry of config/shopmall.xml.
    void payItem(int itemType, int itemId, int count);
    /// Asks the store for the price of every entry.
    bool QueryInventory();

    // The server's answers.
    void OnPay(const void* data, int length);
    void HandleRechargeResultCheckRsp(const void* data, int length);

    // The store's reports. These alone may come on any thread; they hand their work to the main thread.
    void SetGooglePayInit(bool ready);
    void HandleGooglePayResult(const StoreResult& result);
    void HandleGooglePayQueryInventoryResults(const std::string& prices);

private:
    /// False, and logged, when the active side has no valid session.
    static bool GetInGame(bool& inGame, tools::Session*& session);
    static bool GooglePlay(const std::string& productId, int amount, const std::string& transactionId);
    static bool GoogleQueryInventory(const std::string& productIds);

    /// Tells the player when there is no store.
    bool requireBilling() const;
    void checkWithServer(const StoreResult& result);
    void checkHeldResults();

    bool m_billingReady = false;
    /// Paid for while there was no session to tell.
    std::vector<StoreResult> m_heldResults;
    engine::Observers m_awaitingSession;
};
