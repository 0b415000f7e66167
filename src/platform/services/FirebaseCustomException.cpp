#include "platform/services/FirebaseCustomException.h"

#include <algorithm>
#include <vector>

namespace vorpel {
namespace {

constexpr std::string_view tracebackHeading = "stack traceback:";
constexpr std::string_view locationEnd = ": in";
constexpr std::string_view scriptFramePrefix = "Vorpel.Script.";
constexpr const char* StringDelimiters = "\r\n";

/// Without the characters that divide a frame line.
std::string AsMethodName(std::string text) {
    constexpr std::pair<char, char> replacements[] = {{' ', '$'}, {'\'', '_'}, {':', '@'}, {'.', '-'}};
    for (const auto& [from, to] : replacements) std::ranges::replace(text, from, to);
    return text;
}

std::string ScriptStack(std::string traceback) {
    std::erase(traceback, '\t');
    std::vector<std::string> frames;
    for (size_t start = 0, end = 0; start < traceback.size(); start = end + 1) {
        end = std::min(traceback.find_first_of(StringDelimiters, start), traceback.size());
        const std::string line = traceback.substr(start, end - start);
        const size_t split = line.find(locationEnd);
        if (split == std::string::npos) continue;
        frames.push_back(fmt::format("{}{}:call() (at {})", scriptFramePrefix,
                                     AsMethodName(line.substr(split + locationEnd.size())), line.substr(0, split)));
    }
    return fmt::to_string(fmt::join(frames, "\n"));
}

} // namespace

FirebaseCustomException::FirebaseCustomException(const std::string& message, const std::string& stack)
    : TracedError(message) {
    const size_t traceback = message.find(tracebackHeading);
    msg = message.substr(0, traceback);
    this->stack = traceback == std::string::npos ? stack : ScriptStack(message.substr(traceback));
}

} // namespace vorpel
