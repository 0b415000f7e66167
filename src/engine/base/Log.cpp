#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

struct Audience {
    std::recursive_mutex mutex;
    std::vector<Log::Listener*> listeners;
    bool isListening = false;
};

Audience& TheAudience() {
    // Never destroyed: an abandoned worker may still write while the process ends.
    static auto* audience = new Audience;
    return *audience;
}

std::string_view Label(LogLevel level) {
    if (level == LogLevel::Info) return "[info] ";
    return level == LogLevel::Warn ? "[warn] " : "[error] ";
}

} // namespace

Log::Listener::Listener(Function function) : function(std::move(function)) {
    const std::scoped_lock lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

void Log::Write(LogLevel level, std::string_view message) {
    Audience& audience = TheAudience();
    const std::scoped_lock lock(audience.mutex);
    if (std::exchange(audience.isListening, true)) return;
    const ScopeExit done([&] { audience.isListening = false; });
    for (size_t i = 0; i < audience.listeners.size(); ++i) audience.listeners[i]->function(level, message);
}

void Log::Print(LogLevel level, std::string_view message) {
    // Only a message's first line starts at the margin, so that a reader can tell where the next one begins.
    constexpr std::string_view continuation = "\n    ";
    std::string text(Label(level));
    for (size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        if (c == '\n') {
            text += continuation;
            // A traceback indents its frames with a tab; the continuation indents them already.
            if (i + 1 < message.size() && message[i + 1] == '\t') ++i;
        } else if (c == '\r') {
            text += "\\r";
        } else {
            text += c;
        }
    }
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace vorpel
