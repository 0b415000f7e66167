#pragma once

#include "engine/base/ExceptionSink.h"

namespace vorpel {

/// An error line as an exception for the crash collector. A script's traceback in it becomes the stack trace, in the
/// form of native frames, so that the collector groups reports by where the script failed.
class FirebaseCustomException final : public TracedError {
public:
    /// `stack` counts only for a message without a traceback.
    FirebaseCustomException(const std::string& message, const std::string& stack);

    std::string Message() const override { return msg; }
    std::string StackTrace() const override { return stack; }

private:
    std::string msg;
    std::string stack;
};

} // namespace vorpel
