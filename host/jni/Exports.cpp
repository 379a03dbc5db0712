// What the library exports to Java: the start hook, the game's main loop, and the entry points of
// game/app/NativeEntries.h.
#include "engine/base/Log.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeEntries.h"
#include "host/jni/Java.h"
#include "host/jni/JavaDevice.h"

// Binds the app's Java classes to the game. Loading the library creates the application, runGame
// then drives it on the calling thread, and the other exports convert their arguments and pass
// them straight to the game's entry points, on whichever thread Java calls them from. The macro
// builds the symbol by which Java finds a native method: JAVA_METHOD(jint, GameHallManager,
// getRoomID) becomes Java_org_fishing_app_GameHallManager_getRoomID. Renaming the package, a class
// or a method on one side alone breaks the link at run time, not at build time.
#define JAVA_METHOD(Result, Class, method) extern "C" JNIEXPORT Result JNICALL Java_org_fishing_app_##Class##_##method

using jni::_jstringTocstring;

namespace {

/// Never deleted, and nor is its device: Java gives a library no moment to end.
GameApplication* application = nullptr;

} // namespace

// Runs while Java loads the library, so the application exists before runGame can use it. The
// returned version is the one that JavaCall later asks GetEnv for.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    application = app::appInit(*new jni::JavaDevice(vm)).release();
    return JNI_VERSION_1_6;
}

/// Runs the game until it quits, with the calling thread as its main thread. False when it cannot start.
JAVA_METHOD(jboolean, MainActivity, runGame)(JNIEnv* env, jobject, jstring packageFolder, jstring dataFolder)
{
    engine::Director& director = engine::director();
    std::string error;
    // Both folders become std::strings here, so the engine gets no Java references. A failed start
    // returns before run and stop.
    if (!director.start({_jstringTocstring(env, packageFolder), _jstringTocstring(env, dataFolder)}, error)) {
        engine::logError("%s", error.c_str());
        return false;
    }
    const bool ran = director.run(*application);
    // Stops the engine even when run reports failure, since start has succeeded by now.
    director.stop();
    return ran;
}

JAVA_METHOD(void, MainActivity, updateLocation)(JNIEnv* env, jobject, jstring first, jstring second)
{
    app::jniUpdateLocation(_jstringTocstring(env, first), _jstringTocstring(env, second));
}

JAVA_METHOD(void, MainActivity, videoPlaySuccess)(JNIEnv*, jobject)
{
    app::jniVideoPlaySuccess();
}

JAVA_METHOD(void, GameHallManager, updateDownAppProgress)(JNIEnv*, jobject, jint progress, jint value)
{
    app::jniUpdateDownAppProgress(progress, value);
}

JAVA_METHOD(jboolean, GameHallManager, haveRoom)(JNIEnv*, jobject, jint index)
{
    return app::jniHaveRoom(index);
}

JAVA_METHOD(jint, GameHallManager, getRoomID)(JNIEnv*, jobject, jint index)
{
    return app::jniGetRoomID(index);
}

// The result is null when the Java string cannot be made.
JAVA_METHOD(jstring, GameHallManager, getRoomName)(JNIEnv* env, jobject, jint index)
{
    return jni::toJava(env, app::jniGetRoomName(index));
}

JAVA_METHOD(void, GooglePlayMgr, payInit)(JNIEnv*, jobject, jboolean available)
{
    app::jniGooglePayInit(available);
}

JAVA_METHOD(void, GooglePlayMgr, payFail)(JNIEnv* env, jobject, jstring transactionId, jstring orderId)
{
    app::jniGooglePayFail(_jstringTocstring(env, transactionId), _jstringTocstring(env, orderId));
}

JAVA_METHOD(void, GooglePlayMgr, paySuccess)
(JNIEnv* env, jobject, jstring transactionId, jfloat money, jstring orderId, jstring packageName, jstring productId,
 jstring purchaseToken)
{
    // Four of the five texts could be swapped without a compile error, so the order has to match
    // jniGooglePaySuccess: transaction, money, order, package, product, token.
    app::jniGooglePaySuccess(_jstringTocstring(env, transactionId), money, _jstringTocstring(env, orderId),
                             _jstringTocstring(env, packageName), _jstringTocstring(env, productId),
                             _jstringTocstring(env, purchaseToken));
}

JAVA_METHOD(void, GooglePlayMgr, queryInventoryResults)(JNIEnv* env, jobject, jstring inventory)
{
    // The three log lines bracket the steps: a log that ends after the first points to the
    // conversion, one that ends after the second to the handover.
    engine::log("platform: inventory received");
    const std::string text = _jstringTocstring(env, inventory);
    engine::log("platform: inventory converted");
    app::jniGoogleQueryInventoryResults(text);
    engine::log("platform: inventory handed over");
}
