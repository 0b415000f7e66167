#include "engine/base/ExceptionSink.h"

namespace vorpel {
namespace {

/// `Guarded` logs from inside its handler, where the exception itself is still to be had.
void Report(const ExceptionSink::Function& function, std::string_view logged) {
    try {
        if (std::current_exception()) throw;
    } catch (const TracedError& failure) {
        return function(failure.Message(), failure.StackTrace());
    } catch (const std::exception&) {
        // It has no more to say than the log.
    }
    function(std::string(logged), "");
}

} // namespace

ExceptionSink::ExceptionSink(Function function)
    : listener([function = std::move(function)](LogLevel level, std::string_view message) {
          if (level == LogLevel::Exception) Report(function, message);
      }) {}

} // namespace vorpel
