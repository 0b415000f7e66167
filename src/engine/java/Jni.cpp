/*
 * Wraps one thread's JNI environment so that Java's failures surface as C++ exceptions.
 * Construction attaches the thread if need be and opens a frame of local references, which
 * destruction closes again. In between, the lookups and `ToJava` end in `Check`, because most JNI
 * functions may not run while a Java exception is pending.
 */
#include "engine/java/Jni.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

constexpr jint localReferences = 16;

JNIEnv* Attach(JavaVM& machine) {
    void* environment = nullptr;
    if (machine.GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK &&
        machine.AttachCurrentThreadAsDaemon(&environment, nullptr) != JNI_OK) {
        throw Error("This thread cannot be attached to the Java machine");
    }
    return static_cast<JNIEnv*>(environment);
}

} // namespace

Jni::Jni(JNIEnv* environment) : environment(environment) {
    // A failed push leaves an exception pending for `Check` to throw. The destructor then does not
    // run, so no frame is popped that was not pushed.
    if (environment->PushLocalFrame(localReferences) != JNI_OK) Check();
}

Jni::Jni(JavaVM& machine) : Jni(Attach(machine)) {}

Jni::~Jni() {
    environment->PopLocalFrame(nullptr);
}

void Jni::Check() const {
    const jthrowable thrown = environment->ExceptionOccurred();
    if (!thrown) return;
    environment->ExceptionClear();

    const jmethodID toString =
        environment->GetMethodID(environment->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject description = toString ? environment->CallObjectMethod(thrown, toString) : nullptr;
    // `toString` may throw in its turn; clearing again keeps that exception from staying pending
    // behind the C++ one.
    environment->ExceptionClear();
    throw Error(FromJava(description).value_or("A Java exception that cannot describe itself"));
}

jclass Jni::FindClass(std::string_view name) const {
    const jclass type = environment->FindClass(InternalName(name).c_str());
    Check();
    return type;
}

jmethodID Jni::FindStaticMethod(jclass type, std::string_view name, const std::string& signature) const {
    const jmethodID method = environment->GetStaticMethodID(type, std::string(name).c_str(), signature.c_str());
    Check();
    return method;
}

jstring Jni::ToJava(const JavaText& text) const {
    if (!text) return nullptr;
    const std::u16string units = ToUtf16(*text);
    // Lengths count UTF-16 units, not characters: an emoji takes 2.
    const jstring string =
        environment->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    Check();
    return string;
}

JavaText Jni::FromJava(jobject text) const {
    if (!text) return std::nullopt;
    // The cast is unchecked, so a `text` that is not null must be a `java.lang.String`.
    const auto string = static_cast<jstring>(text);
    const jsize length = environment->GetStringLength(string);
    std::u16string units(length, 0);
    environment->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

std::string Jni::InternalName(std::string_view name) {
    std::string internal(name);
    std::ranges::replace(internal, '.', '/');
    return internal;
}

} // namespace vorpel
