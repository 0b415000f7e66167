#pragma once

#include <string_view>

#include "engine/base/Log.h"

namespace vorpel {

/// Reports a failure as one line in the log. What follows is for the caller to decide.
class ExceptionHandler {
public:
    static void HandleNormalException(std::string_view info) { Log::Write(LogLevel::Error, info); }
    /// The game cannot work after this.
    static void HandleWorseException(std::string_view info) { Log::Write(LogLevel::Error, info); }
    /// A state that must not occur.
    static void HandleImpossible(std::string_view info) { Log::Write(LogLevel::Error, info); }
    static void HandleWarn(std::string_view info) { Log::Write(LogLevel::Info, info); }
};

} // namespace vorpel
