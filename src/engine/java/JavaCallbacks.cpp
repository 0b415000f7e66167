#include "engine/java/JavaCallbacks.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"

namespace vorpel {
namespace {

constexpr const char* engineClassName = "org.vorpel.Engine";

/// org/vorpel/Engine.java, compiled.
constexpr unsigned char engineClassFile[] = {
#include "Engine.class.inc"
};

struct Listener {
    jweak object;
    std::function<void(const JavaText&)> function;
};

struct Inbox {
    std::mutex mutex;
    std::map<jlong, Listener> listeners;
    jlong lastId = 0;
    std::vector<JavaMessage> messages;
};

Inbox& TheInbox() {
    static Inbox* const inbox = new Inbox; // Never destroyed: Java's threads run on while the process exits.
    return *inbox;
}

void JNICALL SendMessage(JNIEnv* environment, jclass, jstring object, jstring name, jstring text) {
    Guarded([&] {
        const Jni jni(environment);
        const auto read = [&](jstring string) { return jni.FromJava(string).value_or(""); };
        const std::scoped_lock lock(TheInbox().mutex);
        TheInbox().messages.push_back({read(object), read(name), read(text)});
    });
}

void JNICALL CallListener(JNIEnv* environment, jclass, jlong id, jstring text) {
    Guarded([&] {
        Inbox& inbox = TheInbox();
        const std::scoped_lock lock(inbox.mutex);
        const auto found = inbox.listeners.find(id);
        if (found != inbox.listeners.end()) found->second.function(Jni(environment).FromJava(text));
    });
}

jclass FindOrDefineEngineClass(const Jni& jni) {
    const std::string name = Jni::InternalName(engineClassName);
    if (const jclass found = jni->FindClass(name.c_str())) return found;
    jni->ExceptionClear();

    // With the loader of the class path, so that the application's classes can see it.
    const jclass loaders = jni.FindClass("java.lang.ClassLoader");
    const jobject loader = jni->CallStaticObjectMethod(
        loaders, jni.FindStaticMethod(loaders, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
    jni.Check();
    const jclass defined =
        jni->DefineClass(name.c_str(), loader, reinterpret_cast<const jbyte*>(engineClassFile), sizeof engineClassFile);
    jni.Check();
    return defined;
}

template <class Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

/// Drops the listeners whose objects Java has collected.
void Sweep(const Jni& jni, std::map<jlong, Listener>& listeners) {
    std::erase_if(listeners, [&](const auto& entry) {
        const bool collected = jni->IsSameObject(entry.second.object, nullptr);
        if (collected) jni->DeleteWeakGlobalRef(entry.second.object);
        return collected;
    });
}

} // namespace

void JavaCallbacks::Open(const Jni& jni) {
    const JNINativeMethod methods[] = {
        Native("sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", SendMessage),
        Native("callListener", "(JLjava/lang/String;)V", CallListener),
    };
    jni->RegisterNatives(FindOrDefineEngineClass(jni), methods, std::size(methods));
    jni.Check();
}

void JavaCallbacks::Close(const Jni& jni) {
    Inbox& inbox = TheInbox();
    const std::scoped_lock lock(inbox.mutex);
    for (const auto& [id, listener] : inbox.listeners) jni->DeleteWeakGlobalRef(listener.object);
    inbox.listeners.clear();
    inbox.messages.clear();
}

jobject JavaCallbacks::MakeListener(const Jni& jni, const JavaListener& listener) {
    Inbox& inbox = TheInbox();
    const jlong id = ++inbox.lastId;
    const jclass engine = jni.FindClass(engineClassName);
    const jmethodID make = jni.FindStaticMethod(engine, "makeListener", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    const jobject object = jni->CallStaticObjectMethod(engine, make, jni.FindClass(listener.interfaceName), id);
    jni.Check();

    const std::scoped_lock lock(inbox.mutex);
    Sweep(jni, inbox.listeners);
    inbox.listeners.emplace(id, Listener{jni->NewWeakGlobalRef(object), listener.function});
    return object;
}

std::vector<JavaMessage> JavaCallbacks::TakeMessages() {
    const std::scoped_lock lock(TheInbox().mutex);
    return std::exchange(TheInbox().messages, {});
}

} // namespace vorpel
