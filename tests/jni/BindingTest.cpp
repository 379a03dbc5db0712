#include "game/app/Device.h"
#include "game/app/NativeEntries.h"
#include "game/tools/RoomInfo.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <jni.h>

namespace {

/// A process can have only one JVM, ever. CTest gives each test a process.
class BindingTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string texts[] = {"-Djava.class.path=" CLASS_PATH, "-Djava.library.path=" LIBRARY_PATH, "-Xcheck:jni"};
        JavaVMOption options[] = {{texts[0].data()}, {texts[1].data()}, {texts[2].data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        probe = env->FindClass("org/fishing/app/Probe");
        ASSERT_TRUE(probe);
        run("load");
    }

    void run(const char* method)
    {
        env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, method, "()V"));
        EXPECT_FALSE(env->ExceptionCheck()) << method;
        env->ExceptionDescribe();
    }

    std::string notes()
    {
        const auto bytes =
            static_cast<jbyteArray>(env->CallStaticObjectMethod(probe, env->GetStaticMethodID(probe, "notes", "()[B")));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string text(env->GetArrayLength(bytes), '\0');
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    test::LogCapture log;
    JNIEnv* env = nullptr;
    jclass probe = nullptr;
};

TEST_F(BindingTest, JavaReachesEveryEntryPoint)
{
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
    device.showVideoAds();
    EXPECT_EQ(log.takeErrors("no Java method org/fishing/app/MainActivity.showVideoAds()V"), 1);
    device.downloadNewApk("http://a/new.apk");
    EXPECT_EQ(log.takeErrors("FishDownloadNewApk threw"), 1);

    device.openFishHallWeb("http://a/", "Help 🐟");
    device.exePlatformHandles(6);
    EXPECT_TRUE(device.buyItem("1001", 5, "t-1"));
    EXPECT_TRUE(device.queryInventory("1001,"));
    EXPECT_EQ(notes(), "[download, http://a/new.apk][web, http://a/, Help 🐟][handle, 6][buy, 1001, 5, t-1][prices, 1001,]");

    EXPECT_EQ(device.getMachineCode(), "phone 🐟");
    EXPECT_EQ(device.unprotect(device.protect("secret")), "secret");
    EXPECT_EQ(device.unprotect("foreign"), std::nullopt);
}

} // namespace
