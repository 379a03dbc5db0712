// What a phone's Java side does for the game, done on a desktop. Its identity and its key are two files in the data
// folder, made when first needed and readable by their owner only. `main` owns it; a test may give it a browser of
// its own.
#pragma once

#include "game/app/Device.h"
#include "host/desktop/Browser.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace desktop {

class TestStore;

class DesktopDevice : public app::Device {
public:
    using Browser = std::function<void(const std::string& url)>;

    explicit DesktopDevice(const std::filesystem::path& dataFolder, Browser browser = openInSystemBrowser);
    ~DesktopDevice() override;

    /// Starts the pretend store and video player. Call it when the game is about to launch: the game hears of it in its
    /// first frame, by when it has read its configuration.
    void openStore();

    std::string getMachineCode() override;

    std::string protect(const std::string& secret) override;
    std::optional<std::string> unprotect(const std::string& stored) override;

    void openFishHallWeb(const std::string& url, const std::string& title) override;
    void downloadNewApk(const std::string& url) override;

    void exePlatformHandles(int handle) override;
    void showVideoAds() override;
    bool buyItem(const std::string& productId, int amount, const std::string& transactionId) override;
    bool queryInventory(const std::string& productIds) override;

private:
    void browse(const std::string& url) const;

    std::filesystem::path m_machineCodeFile;
    std::filesystem::path m_keyFile;
    Browser m_browser;
    std::string m_machineCode;
    std::unique_ptr<TestStore> m_store;
};

} // namespace desktop
