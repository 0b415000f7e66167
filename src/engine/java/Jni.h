#pragma once

#include <string>
#include <string_view>

#include <jni.h>

#include "engine/java/Java.h"

namespace vorpel {

/// One thread's use of JNI, in our texts and exceptions. The local references made meanwhile go when it does.
class Jni {
public:
    explicit Jni(JNIEnv* environment);
    /// Attaches the calling thread to the machine where it is not yet.
    explicit Jni(JavaVM& machine);
    Jni(const Jni&) = delete;
    Jni& operator=(const Jni&) = delete;
    ~Jni();

    JNIEnv* operator->() const { return environment; }

    /// Turns a pending Java exception into an `Error`.
    void Check() const;

    /// `name` is dotted, as in Java source.
    jclass FindClass(std::string_view name) const;
    jmethodID FindStaticMethod(jclass type, std::string_view name, const std::string& signature) const;

    // Texts cross as UTF-16: what JNI calls UTF-8 is a form of its own, which has no room for an emoji.
    jstring ToJava(const JavaText& text) const;
    JavaText FromJava(jobject text) const;

    /// A dotted class name as JNI writes it.
    static std::string InternalName(std::string_view name);

private:
    JNIEnv* environment;
};

} // namespace vorpel
