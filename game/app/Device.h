// What the game asks of the device that it runs on. The host implements it (host/jni by calling the app's Java side,
// host/desktop by itself) and hands it to the GameApplication; the game reaches it as `app::device()`, on the main
// thread. The device answers through the functions of NativeEntries.h.
#pragma once

#include <optional>
#include <string>

namespace app {

class Device {
public:
    virtual ~Device() = default;

    /// A text that names this installation and stays the same from run to run.
    virtual std::string getMachineCode() = 0;

    /// The form in which a remembered password may be stored. Empty when the device cannot protect it.
    virtual std::string protect(const std::string& secret) = 0;
    /// Nothing when `stored` was damaged or protected elsewhere.
    virtual std::optional<std::string> unprotect(const std::string& stored) = 0;

    virtual void openFishHallWeb(const std::string& url, const std::string& title) = 0;
    virtual void downloadNewApk(const std::string& url) = 0;

    /// Tells the platform of a moment in the game, such as a login or the time for an advertisement.
    virtual void exePlatformHandles(int handle) = 0;
    /// Answered by `jniVideoPlaySuccess` if the player watches to the end.
    virtual void showVideoAds() = 0;

    /// Starts a purchase in the store, answered by `jniGooglePaySuccess` or `jniGooglePayFail`. False without a store.
    virtual bool buyItem(const std::string& productId, int amount, const std::string& transactionId) = 0;
    /// Asks for the prices of "id,id,", answered by `jniGoogleQueryInventoryResults`. False without a store.
    virtual bool queryInventory(const std::string& productIds) = 0;
};

/// The host's device. Without one, a device that can do nothing.
Device& device();

/// The device is not owned. Null takes it away again.
void setDevice(Device* device);

} // namespace app
