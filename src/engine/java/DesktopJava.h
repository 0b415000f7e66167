#pragma once

#include "engine/java/Java.h"

namespace vorpel {

/// The Java side without Java. It knows the methods of the bridge class, and answers them from this machine where
/// that has a meaning. What only a phone knows is empty or false, and what only a phone can do is logged.
class DesktopJava final : public Java {
public:
    JavaResult CallStatic(std::string_view className, std::string_view method, std::span<const JavaArgument> arguments,
                          JavaType result) override;
};

} // namespace vorpel
