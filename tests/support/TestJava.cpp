#include "support/TestJava.h"

#include "engine/java/JniJava.h"

namespace vorpel {

std::string TestJava::ClassPath() {
    return VORPEL_TEST_CLASS_PATH;
}

std::unique_ptr<Java> TestJava::Make() {
#ifdef __SANITIZE_THREAD__
    return nullptr;
#else
    auto java = std::make_unique<JniJava>(JniJava::StartMachine(ClassPath()));
    TakeCalls(*java);
    return java;
#endif
}

JavaResult TestJava::Call(Java& java, const std::string& method, const std::vector<JavaArgument>& arguments,
                          JavaType result) {
    return java.CallStatic(bridgeClass, method, arguments, result);
}

std::string TestJava::TakeCalls(Java& java) {
    return std::get<std::string>(Call(java, "takeCalls", {}, JavaType::Text));
}

} // namespace vorpel
