/*
 * Carries out each device operation as a call to a Java method found by name and signature at run
 * time. Operations on the activity and the platform class are static calls; billing first fetches
 * its manager object and calls that. The names, odd spellings included, must equal those in the
 * Java classes, and the arguments must follow the signature, which the compiler does not check.
 */
#include "host/jni/JavaDevice.h"

#include "host/jni/Java.h"

namespace jni {

namespace {

constexpr char kActivity[] = "org/fishing/app/MainActivity";
constexpr char kPlatform[] = "org/fishing/app/HostPlatform";
constexpr char kBilling[] = "org/fishing/app/GooglePlayMgr";

constexpr char kTextToText[] = "(Ljava/lang/String;)Ljava/lang/String;";

/// Nothing when the activity's method is missing, throws or returns null.
std::optional<std::string> askActivity(JavaVM* vm, const char* method, const char* signature, const auto&... arguments)
{
    // Kept in a variable because its frame holds the returned string, which must last until it is
    // copied below.
    JavaCall call(vm, kActivity, method, signature);
    const auto text = static_cast<jstring>(call.callStaticForObject(arguments...));
    return text ? std::optional(_jstringTocstring(call.env(), text)) : std::nullopt;
}

bool callBilling(JavaVM* vm, const char* method, const char* signature, const auto&... arguments)
{
    // This frame holds the manager, so it has to outlive the second call, whose own frame is
    // popped first. Without a manager callOn returns false.
    JavaCall getManager(vm, kBilling, "GetObj", "()Ljava/lang/Object;");
    jobject manager = getManager.callStaticForObject();
    return JavaCall(vm, kBilling, method, signature, JavaCall::Kind::Instance).callOn(manager, arguments...);
}

} // namespace

std::string JavaDevice::getMachineCode()
{
    return askActivity(m_vm, "getMachineCode", "()Ljava/lang/String;").value_or("");
}

std::string JavaDevice::protect(const std::string& secret)
{
    return askActivity(m_vm, "protect", kTextToText, secret).value_or("");
}

std::optional<std::string> JavaDevice::unprotect(const std::string& stored)
{
    // Stays optional, so the caller can tell a failure from an empty text; getMachineCode and
    // protect turn both into "".
    return askActivity(m_vm, "unprotect", kTextToText, stored);
}

void JavaDevice::openFishHallWeb(const std::string& url, const std::string& title)
{
    JavaCall(m_vm, kActivity, "FishHallOpenWeb", "(Ljava/lang/String;Ljava/lang/String;)V").callStatic(url, title);
}

void JavaDevice::downloadNewApk(const std::string& url)
{
    JavaCall(m_vm, kActivity, "FishDownloadNewApk", "(Ljava/lang/String;)V").callStatic(url);
}

void JavaDevice::exePlatformHandles(int handle)
{
    JavaCall(m_vm, kPlatform, "exePlatformHandles", "(I)V").callStatic(handle);
}

void JavaDevice::showVideoAds()
{
    JavaCall(m_vm, kActivity, "showVideoAds", "()V").callStatic();
}

bool JavaDevice::buyItem(const std::string& productId, int amount, const std::string& transactionId)
{
    // The signature reads text, int, text, returning nothing. True means only that Java took the
    // call without an exception; the outcome has its own exports, paySuccess and payFail.
    return callBilling(m_vm, "ButRepeatItem", "(Ljava/lang/String;ILjava/lang/String;)V", productId, amount,
                       transactionId);
}

bool JavaDevice::queryInventory(const std::string& productIds)
{
    return callBilling(m_vm, "QueryInventory", "(Ljava/lang/String;)V", productIds);
}

} // namespace jni
