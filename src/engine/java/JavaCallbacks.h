#pragma once

#include <vector>

#include "engine/java/Jni.h"

namespace vorpel {

/// The way back from Java: the native half of `org.vorpel.Engine`. Java's threads may call at any moment, so what they
/// reach lasts as long as the process, and is merely emptied when nobody listens any more.
class JavaCallbacks {
public:
    /// Defines the class unless the application brings it along, and binds its native methods.
    static void Open(const Jni& jni);
    /// Forgets the listeners and the messages. Returns once no listener is running.
    static void Close(const Jni& jni);

    static jobject MakeListener(const Jni& jni, const JavaListener& listener);
    static std::vector<JavaMessage> TakeMessages();
};

} // namespace vorpel
