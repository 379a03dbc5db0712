/*
 * Runs the native binding inside a real JVM, in both directions: Java's Probe class calls the
 * native entry points, and the C++ device and platform centres call Java. Probe writes down the
 * calls that reach it, and notes() brings that record back for comparison. SetUp must succeed
 * first, since it creates the JVM, finds Probe and runs its "load" method.
 */
#include "engine/base/Scheduler.h"
#include "game/app/App.h"
#include "game/app/Device.h"
#include "game/app/NativeEntries.h"
#include "game/game_platform/GamePlatformCenter.h"
#include "game/game_platform/PayCenter.h"
#include "game/tools/RoomInfo.h"
#include "host/jni/Java.h"
#include "protoc/OVERSEAS_CLIENT.pb.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <jni.h>

namespace {

/// A process can have only one JVM, ever. CTest gives each test a process.
class BindingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The options hold bare pointers into these strings, so the strings must live until
        // JNI_CreateJavaVM returns. The last option makes the JVM check the arguments of JNI
        // calls.
        std::string texts[] = {"-Djava.class.path=" CLASS_PATH, "-Djava.library.path=" LIBRARY_PATH, "-Xcheck:jni"};
        JavaVMOption options[] = {{texts[0].data()}, {texts[1].data()}, {texts[2].data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        probe = env->FindClass("org/fishing/app/Probe");
        ASSERT_TRUE(probe);
        run("load");
    }

    void run(const char* method)
    {
        env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, method, "()V"));
        // The check comes before ExceptionDescribe, which prints the pending exception and clears
        // it, so that later JNI calls are allowed again.
        EXPECT_FALSE(env->ExceptionCheck()) << method;
        env->ExceptionDescribe();
    }

    std::string notes()
    {
        // The text crosses as bytes because JNI's own string functions use a modified UTF-8, in
        // which a character such as 🐟 takes six bytes instead of four and would not equal the
        // literals here.
        const auto bytes =
            static_cast<jbyteArray>(env->CallStaticObjectMethod(probe, env->GetStaticMethodID(probe, "notes", "()[B")));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string text(env->GetArrayLength(bytes), '\0');
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    test::LogCapture log;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass probe = nullptr;
};

TEST_F(BindingTest, JavaReachesEveryEntryPoint)
{
    // The rooms must be published before Java asks for them. The expected notes show both between
    // two lookups that find none.
    app::publishRooms({{.roomId = 11, .name = "Reef"}, {.roomId = 12, .name = "深海 🐟"}});
    run("callEveryEntry");
    EXPECT_EQ(notes(), "[false, 0, ][true, 11, Reef][true, 12, 深海 🐟][false, 0, ][false]");
    EXPECT_EQ(log.count("platform: inventory"), 3);
    EXPECT_EQ(log.count("videoPlaySuccess!!!!!!"), 1);
    EXPECT_EQ(log.takeErrors("/no/such/package"), 1);
}

TEST_F(BindingTest, TheDeviceCallsJavaAndBearsMissingAndFailingMethods)
{
    app::Device& device = app::device();
    EXPECT_FALSE(jni::JavaCall(vm, "org/fishing/app/MainActivity", "missing", "()V").callStatic());
    EXPECT_EQ(log.takeErrors("no Java method org/fishing/app/MainActivity.missing()V"), 1);
    // Java notes the download before it throws, as the first entry below shows, and the calls that
    // follow still get through.
    device.downloadNewApk("http://a/new.apk");
    EXPECT_EQ(log.takeErrors("FishDownloadNewApk threw"), 1);

    device.openFishHallWeb("http://a/", "Help 🐟");
    device.exePlatformHandles(6);
    EXPECT_TRUE(device.buyItem("1001", 5, "t-1"));
    EXPECT_TRUE(device.queryInventory("1001,"));
    EXPECT_EQ(notes(),
              "[download, http://a/new.apk][web, http://a/, Help 🐟][handle, 6][buy, 1001, 5, t-1][prices, 1001,]");

    EXPECT_EQ(device.getMachineCode(), "phone 🐟");
    EXPECT_EQ(device.unprotect(device.protect("secret")), "secret");
    EXPECT_EQ(device.unprotect("foreign"), std::nullopt);
}

TEST_F(BindingTest, ThePaymentAndPlatformCentresReachJava)
{
    app::shopmallConfig& shop = app::globalData().m_shopmallConfig;
    shop.coin = {{.id = 1001}};
    shop.tools = {{.id = 2005}};
    run("reportBillingAndPrices");
    EXPECT_EQ(notes(), "") << "nothing happens on Java's thread";
    // The prices reported from Java's thread wait in the scheduler's queue. Draining it runs that
    // work on this thread, and only then is the coin's price text set.
    engine::scheduler().drainQueue();
    EXPECT_EQ(shop.coin[0].param, "0.99 €");

    com_protocol::GetOverseasRechargeTransactionRsp transaction;
    transaction.set_result(0);
    transaction.set_recharge_transaction("t-1");
    transaction.set_item_id(1001);
    transaction.set_item_amount(10000);
    const std::string body = transaction.SerializeAsString();
    // The serialised message is passed in as a server reply would be. Its item, amount and
    // transaction must reach Java's purchase call unchanged.
    PayCenter::getInstance()->OnPay(body.data(), static_cast<int>(body.size()));
    GamePlatformCenter::getInstance()->playVideo(enVideoClickPoint_catch);
    GamePlatformCenter::getInstance()->exePlatformHandles(enPlatformHandle_enterGame);
    // Tools are asked for before coins, so 2005 precedes 1001.
    EXPECT_EQ(notes(), "[prices, 2005,1001,][buy, 1001, 10000, t-1][video][handle, 8]");
}

} // namespace
