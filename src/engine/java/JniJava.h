#pragma once

#include <string>

#include "engine/java/Java.h"

struct JavaVM_;

namespace vorpel {

/// The Java side in a real Java machine. There is at most one at a time.
class JniJava final : public Java {
public:
    /// Loads the machine of JAVA_HOME, else the one that the build found, and starts it. A process can start only
    /// one, and cannot end it: a later call gives the same machine, with the first call's class path.
    static JavaVM_& StartMachine(const std::string& classPath);

    explicit JniJava(JavaVM_& machine);
    ~JniJava() override;

    JavaResult CallStatic(std::string_view className, std::string_view method, std::span<const JavaArgument> arguments,
                          JavaType result) override;
    std::vector<JavaMessage> TakeMessages() override;

private:
    JavaVM_& machine;
};

} // namespace vorpel
