/*
 * Converts strings through byte arrays and Java's own UTF-8 codec, and wraps a call into Java with
 * its error handling. Each conversion and each JavaCall opens a frame for local references and
 * pops it again. Without that they would pile up, because Java frees them only when a native
 * method returns, and the game's main loop runs inside one.
 */
#include "host/jni/Java.h"

#include "game/tools/Check.h"

namespace jni {

namespace {

constexpr char kStringClass[] = "java/lang/String";
constexpr char kCharset[] = "utf-8";
constexpr jint kLocalReferences = 16;

} // namespace

std::string _jstringTocstring(JNIEnv* env, jstring text)
{
    if (!text || env->PushLocalFrame(kLocalReferences) != JNI_OK)
        return {};
    jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    const auto array = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kCharset)));

    std::string bytes;
    // After an exception there is no array to read, so the result stays empty.
    if (!env->ExceptionCheck()) {
        const jsize size = env->GetArrayLength(array);
        bytes.resize(static_cast<std::size_t>(size));
        env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
    }
    env->PopLocalFrame(nullptr);
    // Going through c_str() makes the cut at a zero: for "a", zero, "b", three bytes are fetched
    // and one is returned.
    return bytes.c_str();
}

jstring toJava(JNIEnv* env, const std::string& text)
{
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK)
        return nullptr;
    const auto size = static_cast<jsize>(text.size());
    jobject string = nullptr;
    if (jbyteArray bytes = env->NewByteArray(size)) {
        env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass stringClass = env->FindClass(kStringClass);
        jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
        string = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF(kCharset));
    }
    // Popping frees the other references and moves this one into the caller's frame, where it
    // stays valid.
    return static_cast<jstring>(env->PopLocalFrame(string));
}

JavaCall::JavaCall(JavaVM* vm, const char* className, const char* method, const char* signature, Kind kind)
    : m_name(method)
{
    // The game's main thread is the Java thread that runs it, so it needs no attaching.
    JNIEnv* env = nullptr;
    CHECK_TRUE(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK);
    CHECK_TRUE(env->PushLocalFrame(kLocalReferences) == JNI_OK);
    // Set only once the frame exists, as the destructor takes it for the sign that there is one to
    // pop.
    m_env = env;

    m_class = env->FindClass(className);
    if (m_class) {
        m_method = kind == Kind::Static ? env->GetStaticMethodID(m_class, method, signature)
                                        : env->GetMethodID(m_class, method, signature);
    }
    if (!m_method) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        LOG_ERROR("no Java method %s.%s%s", className, method, signature);
    }
}

JavaCall::~JavaCall()
{
    if (m_env)
        m_env->PopLocalFrame(nullptr);
}

bool JavaCall::succeeded() const
{
    // Already logged by the constructor, so it is not reported twice.
    if (!m_method)
        return false;
    if (!m_env->ExceptionCheck())
        return true;
    m_env->ExceptionClear();
    LOG_ERROR("the Java method %s threw an exception", m_name);
    return false;
}

} // namespace jni
