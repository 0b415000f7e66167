#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace vorpel {

/// A failure that can say where it came from.
class TracedError : public Error {
public:
    using Error::Error;

    virtual std::string Message() const = 0;
    virtual std::string StackTrace() const = 0;
};

/// Hears every exception that nobody handled, for as long as it lives. It is a listener of the log, and bound by the
/// same rules.
class ExceptionSink {
public:
    /// The stack trace is empty unless the exception is a `TracedError`.
    using Function = std::function<void(const std::string& message, const std::string& stackTrace)>;

    explicit ExceptionSink(Function function);

private:
    Log::Listener listener;
};

} // namespace vorpel
