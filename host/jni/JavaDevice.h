// The device of a Java host: each operation calls a method of the app's classes in the package org.fishing.app. One
// that is missing does nothing. The library makes one when it is loaded.
#pragma once

#include "game/app/Device.h"

#include <jni.h>

namespace jni {

class JavaDevice final : public app::Device {
public:
    explicit JavaDevice(JavaVM* vm) : m_vm(vm) {}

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
    JavaVM* m_vm;
};

} // namespace jni
