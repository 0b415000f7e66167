/*
 * Runs a real Java machine for tests and reaches the bridge class through static calls, whose
 * record TakeCalls fetches as one text.
 */
#include "support/TestJava.h"

#include "engine/java/JniJava.h"

namespace vorpel {

std::string TestJava::ClassPath() {
    return VORPEL_TEST_CLASS_PATH;
}

// A compiler without __has_feature gets true, whatever sanitizer is on.
bool TestJava::CanRun() {
#ifdef __has_feature
    return !__has_feature(thread_sanitizer);
#else
    return true;
#endif
}

std::unique_ptr<Java> TestJava::Make() {
    if (!CanRun()) return nullptr;
    auto java = std::make_unique<JniJava>(JniJava::StartMachine(ClassPath()));
    // Drops what starting the machine has noted, so that a test's first TakeCalls tells only of
    // its own calls.
    TakeCalls(*java);
    return java;
}

JavaResult TestJava::Call(Java& java, const std::string& method, const std::vector<JavaArgument>& arguments,
                          JavaType result) {
    return java.CallStatic(bridgeClass, method, arguments, result);
}

std::string TestJava::TakeCalls(Java& java) {
    return std::get<std::string>(Call(java, "takeCalls", {}, JavaType::Text));
}

} // namespace vorpel
