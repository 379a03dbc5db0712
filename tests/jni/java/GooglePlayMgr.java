package org.fishing.app;

class GooglePlayMgr {
    static native void payInit(boolean available);
    static native void payFail(String transactionId, String orderId);
    static native void paySuccess(String transactionId, float money, String orderId, String packageName,
                                  String productId, String purchaseToken);
    static native void queryInventoryResults(String inventory);

    static Object GetObj() { return new GooglePlayMgr(); }
    void ButRepeatItem(String productId, int amount, String transactionId) {
        Probe.note("buy", productId, amount, transactionId);
    }
    void QueryInventory(String productIds) { Probe.note("prices", productIds); }
}
