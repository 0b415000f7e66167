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
    std::string line(Label(level));
    for (const char c : message) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace vorpel
