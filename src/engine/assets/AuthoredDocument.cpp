/*
 * Gives a failure in reading a JSON document the line and column of the value that caused it. The
 * parsed values carry no positions, so a marked value is first numbered by walking the tree, and
 * the text is then scanned for the value with that number. The two walks must count alike: a value
 * before what it contains, and names of members not at all. A thread-local pointer leads from the
 * static MarkFault to the reading in progress, and readings may nest.
 */
#include "engine/assets/AuthoredDocument.h"

#include <algorithm>
#include <optional>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

// Untyped because Reading is a private class of AuthoredDocument, which cannot be named here.
thread_local void* innermostReading = nullptr;

/// The number of `value` among all values of `root`, counted in the order that they are written.
std::optional<size_t> OrderOf(const Json& root, const Json* value) {
    size_t count = 0;
    const auto visit = [&](const auto& self, const Json& json) -> bool {
        if (&json == value) return true;
        // In {"a": [5, 6], "b": 7} the root is 0, the list 1, its items 2 and 3, and the 7 is 4.
        ++count;
        if (json.IsArray()) {
            for (const Json& item : json.AsArray()) {
                if (self(self, item)) return true;
            }
        } else if (json.IsObject()) {
            for (const auto& member : json.AsObject()) {
                if (self(self, member.second)) return true;
            }
        }
        return false;
    };
    return visit(visit, root) ? std::optional(count) : std::nullopt;
}

/// Finds where a value of a well-formed JSON text starts, by its number in the order of writing.
class ValueFinder {
public:
    ValueFinder(std::string_view text, size_t wanted) : text(text), wanted(wanted) {}

    std::optional<size_t> Find() { return SkipValue() ? std::optional(found) : std::nullopt; }

private:
    // The end of the text reads as a zero character, so no caller has to check the bounds first.
    char Peek() const { return at < text.size() ? text[at] : '\0'; }

    void SkipSpace() {
        while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) ++at;
    }

    void SkipString() {
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            // Steps over the escaped character, so that \" does not end the string.
            if (text[at] == '\\') ++at;
        }
        ++at;
    }

    /// True once the wanted value has been reached.
    bool SkipValue() {
        SkipSpace();
        // Counts the value before looking inside it, as OrderOf does.
        if (count++ == wanted) {
            found = at;
            return true;
        }
        const char opening = Peek();
        if (opening == '"') {
            SkipString();
        } else if (opening == '[' || opening == '{') {
            return SkipItems(opening == '[' ? ']' : '}');
        } else {
            while (at < text.size() && std::string_view(",]} \t\r\n").find(text[at]) == std::string_view::npos) ++at;
        }
        return false;
    }

    bool SkipItems(char closing) {
        ++at;
        for (SkipSpace(); at < text.size() && Peek() != closing; SkipSpace()) {
            if (closing == '}') {
                // The name of a member is skipped without being counted, and the step after it
                // passes the colon.
                SkipString();
                SkipSpace();
                ++at;
            }
            if (SkipValue()) return true;
            SkipSpace();
            if (Peek() == ',') ++at;
        }
        ++at;
        return false;
    }

    std::string_view text;
    size_t wanted;
    size_t at = 0;
    size_t count = 0;
    size_t found = 0;
};

/// "line 3, column 14", counting characters from 1.
std::string PlaceIn(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    size_t column = 1;
    for (const char byte : before.substr(lineStart)) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so an "é" of two bytes counts as
        // one column.
        if ((static_cast<unsigned char>(byte) & 0xc0) != 0x80) ++column;
    }
    return fmt::format("line {}, column {}", 1 + std::count(before.begin(), before.end(), '\n'), column);
}

} // namespace

void AuthoredDocument::MarkFault(const Json& value) {
    // Outside any reading a mark is simply ignored. A failure passes from the inside out, so the
    // innermost value is marked first.
    if (innermostReading) static_cast<Reading*>(innermostReading)->marks.push_back(&value);
}

AuthoredDocument::Reading::Reading(const AuthoredDocument& document)
    : document(document), outer(static_cast<Reading*>(innermostReading)) {
    innermostReading = this;
}

AuthoredDocument::Reading::~Reading() {
    // Readings are local objects and end in reverse order, so this makes the enclosing one current
    // again.
    innermostReading = outer;
}

void AuthoredDocument::Reading::Throw(const std::exception& failure) const {
    // The byte-order mark, which parsing skips, is no part of the first line.
    const std::string_view text = WithoutByteOrderMark(document.text);
    for (const Json* mark : marks) {
        // Marks are only compared as addresses. One that belongs to another document, or to a
        // value that is gone, is not found and the next one out is tried.
        const std::optional<size_t> order = OrderOf(document.root, mark);
        if (!order) continue;
        if (const std::optional<size_t> offset = ValueFinder(text, *order).Find()) {
            throw Error("{}: {}", PlaceIn(text, *offset), failure.what());
        }
    }
    // No mark lies in this document, so the message goes on without a place.
    throw Error(failure.what());
}

} // namespace vorpel
