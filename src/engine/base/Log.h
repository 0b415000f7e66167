#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace vorpel {

enum class LogLevel {
    Info,
    Warn,
    Error,
    Exception, ///< One that nobody handled; a listener finds it in `std::current_exception`. An error line.
};

/// The engine's log. Any thread may write to it.
class Log {
public:
    /// Hears every message for as long as it lives, on the thread that wrote it, one message at a time.
    /// What a listener writes itself reaches no listener.
    class Listener {
    public:
        using Function = std::function<void(LogLevel, std::string_view)>;
        explicit Listener(Function function);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener();

    private:
        friend Log;
        Function function;
    };

    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warn, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// The program's listener, on standard error. A message starts a line with its level; its further lines, such as
    /// the frames of a traceback, are indented.
    static void Print(LogLevel level, std::string_view message);
};

/// Runs one step of the game. An exception ends that step only, and goes to the log.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Exception, failure.what());
    }
}

} // namespace vorpel
