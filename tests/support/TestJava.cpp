#include "support/TestJava.h"

#include "engine/java/JniJava.h"

namespace vorpel {

std::string TestJava::ClassPath() {
    return VORPEL_TEST_CLASS_PATH;
}

std::unique_ptr<Java> TestJava::Make() {
#ifdef __has_feature
    if (__has_feature(thread_sanitizer)) return nullptr;
#endif
    auto java = std::make_unique<JniJava>(JniJava::StartMachine(ClassPath()));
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
