#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorpel {

/// Reads JSON text into whatever form a derived class builds. The whole text is checked before the first call.
class JsonReader {
public:
    /// Skips a byte-order mark. Throws for a broken text, and for nesting beyond `maxDepth`, which is at most 1,000.
    void Read(std::string_view text, int maxDepth);

protected:
    ~JsonReader() = default;

    virtual void Null() = 0;
    virtual void Bool(bool flag) = 0;
    virtual void Integer(std::int64_t whole) = 0;
    virtual void Number(double number) = 0;
    virtual void String(std::string_view text) = 0;

    /// Each item follows as a value and `EndItem`. The count is a hint.
    virtual void BeginArray(size_t count) = 0;
    virtual void EndItem(size_t index) = 0;

    /// Each member follows as `BeginMember`, a value and `EndMember`.
    virtual void BeginObject(size_t count) = 0;
    virtual void BeginMember(std::string_view name) = 0;
    virtual void EndMember() = 0;

private:
    struct Walk;
};

} // namespace vorpel
