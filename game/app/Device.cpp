/*
 * Holds one pointer to the host's device and answers through a do-nothing device while none is
 * set, so callers of device() need no null check and see empty, null or false answers instead.
 */
#include "game/app/Device.h"

namespace app {

namespace {

class AbsentDevice final : public Device {
public:
    std::string getMachineCode() override { return {}; }
    std::string protect(const std::string&) override { return {}; }
    std::optional<std::string> unprotect(const std::string&) override { return std::nullopt; }
    void openFishHallWeb(const std::string&, const std::string&) override {}
    void downloadNewApk(const std::string&) override {}
    void exePlatformHandles(int) override {}
    void showVideoAds() override {}
    bool buyItem(const std::string&, int, const std::string&) override { return false; }
    bool queryInventory(const std::string&) override { return false; }
};

Device* hostDevice = nullptr;

} // namespace

Device& device()
{
    // Built on the first call and alive until the program ends, so the reference stays valid.
    static AbsentDevice absent;
    return hostDevice ? *hostDevice : absent;
}

void setDevice(Device* device)
{
    hostDevice = device;
}

} // namespace app
