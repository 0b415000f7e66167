#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/java/Java.h"

namespace vorpel {

/// A real Java machine that runs the classes of support/java.
class TestJava {
public:
    static constexpr const char* bridgeClass = "com.tovrik.ane.NAPI";

    static std::string ClassPath();

    /// Not under the thread sanitizer, which cannot follow the machine's own synchronisation.
    static bool CanRun();

    /// Null where it cannot run.
    static std::unique_ptr<Java> Make();

    /// Calls a method of the bridge class.
    static JavaResult Call(Java& java, const std::string& method, const std::vector<JavaArgument>& arguments = {},
                           JavaType result = JavaType::Void);

    /// The calls that the bridge class has noted since it was last asked.
    static std::string TakeCalls(Java& java);
};

} // namespace vorpel
