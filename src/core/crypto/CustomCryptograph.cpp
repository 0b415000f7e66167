/*
 * XORs data with a key repeated over its length, and wraps that in Base64 for text. All the forms
 * end in the in-place `Encrypt` of bytes, which is its own inverse, so deciphering runs the same
 * loop. The text forms work on a copy, while those that take `Bytes&` overwrite the caller's
 * buffer. Each call starts again at the first byte of the key.
 */
#include "core/crypto/CustomCryptograph.h"

#include <numeric>

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"
#include "engine/io/Base64.h"
#include "engine/object/Class.h"

namespace vorpel {

void CustomCryptograph::Describe(Class<CustomCryptograph>& c) {
    using OfBytes = void (*)(Bytes&, std::string_view);
    using OfText = std::string (*)(std::string_view, std::string_view);
    c.Doc(
        "The repeating-key XOR of the script package, script files and table store: it keeps the curious out, and "
        "nobody else. An empty key is an error.");
    // The function-pointer types in braces pick an overload by its signature, since the name alone
    // would be ambiguous.
    c.Method<OfBytes{Encrypt}>("Encrypt").Doc(
        "bytes, key", "XORs `bytes` in place with `key` repeated; doing it twice gives them back.");
    c.Method<OfText{Encrypt}>("Encrypt").Doc("text, key",
                                             "The Base64 of the bytes of `text` XORed with `key` repeated.");
    c.Method<OfBytes{Decrypt}>("Decrypt").Doc("bytes, key",
                                              "XORs `bytes` in place with `key` repeated, undoing `Encrypt`.");
    c.Method<OfText{Decrypt}>("Decrypt").Doc(
        "text, key", "The text that the Base64 `text` was made from under `key`, bytes that are not UTF-8 repaired.");
    c.Method<OfText{Encrypt}>("EncryptLua")
        .Doc("text, key", "The same as `Encrypt` of a text: the Base64 of it XORed with `key`.");
    c.Method<OfText{Decrypt}>("DecryptLua").Doc("text, key", "The same as `Decrypt` of a text, undoing `EncryptLua`.");
    c.Method<&CustomCryptograph::EncryptBytes>("EncryptBytes")
        .Doc("bytes, key",
             "XORs `bytes` in place and gives their Base64 behind five digits: the byte sum mod 1000, then "
             "a random 01 to 98.");
}
VORPEL_REGISTER(CustomCryptograph);

void CustomCryptograph::Encrypt(Bytes& data, std::string_view key) {
    // Tested before the loop, which with an empty key would read past its end and never wrap
    // `next`.
    if (key.empty()) throw Error("the key is empty");
    size_t next = 0;
    for (std::uint8_t& byte : data) {
        byte ^= static_cast<std::uint8_t>(key[next]);
        // With the key "ab", bytes 0, 1 and 2 meet `a`, `b` and `a`.
        if (++next == key.size()) next = 0;
    }
}

std::string CustomCryptograph::Encrypt(std::string_view text, std::string_view key) {
    Bytes data = CopyBytes(text);
    Encrypt(data, key);
    return Base64::Encode(data);
}

std::string CustomCryptograph::Decrypt(std::string_view text, std::string_view key) {
    Bytes data = Base64::Decode(text);
    Decrypt(data, key);
    // Another key can leave bytes that are not UTF-8, hence the repair; a text that was not valid
    // UTF-8 to begin with does not come back unchanged.
    return RepairUtf8(AsText(data));
}

std::string CustomCryptograph::EncryptBytes(Bytes& data, std::string_view key) {
    // Summed before `Encrypt` overwrites the bytes. The start value sets the type of the sum, so
    // long data does not overflow it.
    const auto sum = std::accumulate(data.begin(), data.end(), std::uint64_t{0});
    Encrypt(data, key);
    // Zero padding holds the prefix at five characters, so the Base64 starts at index 5: a sum of
    // 1007 and a random 5 give "00705".
    return fmt::format("{:03}{:02}{}", sum % 1000, Random::Between(1, 98), Base64::Encode(data));
}

} // namespace vorpel
