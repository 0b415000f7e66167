#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace vorpel {

/// Reads JSON text, and then hands each part of it to a builder that makes whatever form it wants. The whole text is
/// checked before the first part is handed over.
///
/// A builder has the functions `Null()`, `Bool(bool)`, `Integer(std::int64_t)`, `Number(double)`,
/// `String(std::string_view)`, `BeginArray(size_t count)`, after which each item follows as a value and
/// `EndItem(size_t index)`, and `BeginObject(size_t count)`, after which each member follows as
/// `BeginMember(std::string_view name)`, a value and `EndMember()`. A count is a hint. The texts stay valid while the
/// reader lives. The builder is a template argument, not a base class, so that its calls inline into the walk.
class JsonReader {
public:
    /// Skips a byte-order mark. Throws for a broken text, saying where it breaks. The text must outlive the reader.
    explicit JsonReader(std::string_view text);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    /// The text of the member `name` of the outermost object, found without a walk; none where it is no text, or the
    /// document is no object.
    std::optional<std::string_view> TopLevelText(std::string_view name) const;

    /// Throws for nesting beyond `maxDepth`, which is at most 1,000, and for whatever the builder throws.
    template <class Builder>
    void Walk(Builder& builder, int maxDepth) const {
        constexpr size_t rootPlace = 1;
        Walker<Builder>{builder, tape, strings, source, maxDepth}.Value(rootPlace, 0);
    }

private:
    struct Parser;

    static std::unique_ptr<Parser>& Spare();
    static void Keep(std::unique_ptr<Parser> used);
    [[noreturn]] static void ThrowTooDeep(std::string_view text, int maxDepth);

    /// Walks the parser's tape, its flat record of the document. Each entry is a word with its kind in the top byte.
    /// An opening bracket holds the place just past its closing one in the low 32 bits and the number of its items or
    /// members above them; a number takes the word after it; a string holds the place of its length and bytes in the
    /// string buffer.
    template <class Builder>
    struct Walker {
        static constexpr int kindShift = 56;
        static constexpr int countShift = 32;
        static constexpr std::uint64_t countMask = 0xFFFFFF;
        static constexpr std::uint64_t placeMask = (std::uint64_t(1) << kindShift) - 1;

        /// Hands over the value at `at`, and gives the place after it.
        size_t Value(size_t at, int depth) {
            const char kind = Kind(at);
            if (kind == '[') return Items(at, Deeper(depth));
            if (kind == '{') return Members(at, Deeper(depth));
            return Scalar(at, kind);
        }

        /// The same for a value in an array or object. Only an array or object costs a call, since most are neither.
        size_t Inner(size_t at, int depth) {
            const char kind = Kind(at);
            if (kind == '[' || kind == '{') return Value(at, depth);
            return Scalar(at, kind);
        }

        size_t Scalar(size_t at, char kind) {
            switch (kind) {
                case '"': builder.String(StringAt(at)); return at + 1;
                case 'l': builder.Integer(std::bit_cast<std::int64_t>(tape[at + 1])); return at + 2;
                case 'u': builder.Number(static_cast<double>(tape[at + 1])); return at + 2;
                case 'd': builder.Number(std::bit_cast<double>(tape[at + 1])); return at + 2;
                case 't': builder.Bool(true); return at + 1;
                case 'f': builder.Bool(false); return at + 1;
                default: builder.Null(); return at + 1;
            }
        }

        size_t Items(size_t at, int depth) {
            const size_t close = End(at);
            builder.BeginArray(Count(at));
            size_t index = 0;
            for (++at; at < close; ++index) {
                at = Inner(at, depth);
                builder.EndItem(index);
            }
            return close + 1;
        }

        size_t Members(size_t at, int depth) {
            const size_t close = End(at);
            builder.BeginObject(Count(at));
            for (++at; at < close;) {
                builder.BeginMember(StringAt(at));
                at = Inner(at + 1, depth);
                builder.EndMember();
            }
            return close + 1;
        }

        char Kind(size_t at) const { return static_cast<char>(tape[at] >> kindShift); }

        /// The place of the closing bracket.
        size_t End(size_t at) const { return static_cast<std::uint32_t>(tape[at]) - 1; }

        /// The parser counts up to 2^24 - 1, and stops there.
        size_t Count(size_t at) const { return (tape[at] >> countShift) & countMask; }

        std::string_view StringAt(size_t at) const {
            const std::uint8_t* place = strings + (tape[at] & placeMask);
            std::uint32_t size = 0;
            std::memcpy(&size, place, sizeof(size));
            return {reinterpret_cast<const char*>(place + sizeof(size)), size};
        }

        int Deeper(int depth) const {
            if (depth >= maxDepth) ThrowTooDeep(source, maxDepth);
            return depth + 1;
        }

        Builder& builder;
        const std::uint64_t* tape;
        const std::uint8_t* strings;
        std::string_view source;
        int maxDepth;
    };

    Parser* parser;
    std::string_view source;
    const std::uint64_t* tape;
    const std::uint8_t* strings;
};

} // namespace vorpel
