#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

// The pieces of JSON text, for code that writes it from something other than a `Json`.

namespace vorpel {

/// JSON text as it is written. Its buffer is kept ahead of the text, so that a piece is written through a pointer
/// into room asked for once, rather than byte by byte into a string that checks its room each time. The buffer grows
/// in place where it can, and its room is never filled first.
class JsonText {
public:
    /// A thread keeps the buffer of its last text, so that the next one starts with room.
    JsonText();
    ~JsonText();
    JsonText(const JsonText&) = delete;
    JsonText& operator=(const JsonText&) = delete;

    /// Room for `bytes` more at the end. What is written there counts once `Advance` is told where it ends.
    char* Room(size_t bytes) {
        if (bytes >= capacity - used) Grow(bytes);
        return buffer.get() + used;
    }

    /// Takes the bytes written into the room up to `end`.
    void Advance(const char* end) { used = static_cast<size_t>(end - buffer.get()); }

    /// Drops what was written after the first `size` bytes.
    void Truncate(size_t size) { used = size; }

    void Append(char byte) {
        *Room(1) = byte;
        ++used;
    }

    void Append(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        used += piece.size();
    }

    size_t Size() const { return used; }

    /// Valid until the text grows.
    std::string_view View() const { return {buffer.get(), used}; }

private:
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    using Buffer = std::unique_ptr<char, Free>;

    struct Spare {
        Buffer buffer;
        size_t capacity = 0;
    };

    static Spare& Kept();
    void Grow(size_t bytes);

    Buffer buffer;
    size_t used = 0;
    size_t capacity = 0;
};

/// In quotes. Broken UTF-8 becomes U+FFFD.
void AppendJsonString(JsonText& text, std::string_view string);

void AppendJsonNumber(JsonText& text, std::int64_t whole);

/// A whole number in plain digits, any other in the fewest that read back the same. Throws for infinity and NaN.
void AppendJsonNumber(JsonText& text, double number);

} // namespace vorpel
