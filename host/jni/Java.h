// The few JNI steps that the binding is made of: strings in both directions, and calls that bear a missing method or
// an exception.
#pragma once

#include <jni.h>

#include <string>

namespace jni {

/// The string's UTF-8 bytes up to the first zero; empty for null. JNI's own conversion would not do, since it encodes
/// characters such as emoji in a way of its own.
std::string _jstringTocstring(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& text);

/// One call into Java from the current thread. The local references made while it lives end with it, and an exception
/// that the method throws is logged and cleared.
class JavaCall {
public:
    enum class Kind { Static, Instance };

    /// A missing class or method is logged.
    JavaCall(JavaVM* vm, const char* className, const char* method, const char* signature, Kind kind = Kind::Static);
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;
    ~JavaCall();

    JNIEnv* env() const { return m_env; }

    /// Each does nothing when the method is missing. Arguments are ints and std::strings.
    bool callStatic(const auto&... arguments)
    {
        if (m_method)
            m_env->CallStaticVoidMethod(m_class, m_method, argument(arguments)...);
        return succeeded();
    }

    bool callOn(jobject object, const auto&... arguments)
    {
        if (m_method && object)
            m_env->CallVoidMethod(object, m_method, argument(arguments)...);
        return object && succeeded();
    }

    jobject callStaticForObject(const auto&... arguments)
    {
        jobject result = m_method ? m_env->CallStaticObjectMethod(m_class, m_method, argument(arguments)...) : nullptr;
        return succeeded() ? result : nullptr;
    }

private:
    static jint argument(int number) { return number; }
    jstring argument(const std::string& text) const { return toJava(m_env, text); }
    bool succeeded() const;

    const char* m_name;
    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

} // namespace jni
