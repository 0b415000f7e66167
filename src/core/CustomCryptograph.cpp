/*
 * Combines data with a repeating key by XOR and carries the result as Base64 text. Applying the
 * same key a second time gives the data back.
 */
#include "core/CustomCryptograph.h"

#include <numeric>

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"
#include "engine/io/Base64.h"

namespace vorpel {

// Changes the data in place. With the key "ab", three bytes meet 'a', 'b' and 'a' again.
void CustomCryptograph::Encrypt(Bytes& data, std::string_view key) {
    if (key.empty()) throw Error("the key is empty");
    size_t next = 0;
    for (std::uint8_t& byte : data) {
        byte ^= static_cast<std::uint8_t>(key[next]);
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
    return RepairUtf8(AsText(data));
}

// The sum is taken before the data is changed. A sum of 1234 gives "234", two random digits
// follow, and the Base64 text starts at the sixth character. The caller's data stays encrypted.
std::string CustomCryptograph::EncryptBytes(Bytes& data, std::string_view key) {
    const auto sum = std::accumulate(data.begin(), data.end(), std::uint64_t{0});
    Encrypt(data, key);
    return fmt::format("{:03}{:02}{}", sum % 1000, Random::Between(1, 98), Base64::Encode(data));
}

} // namespace vorpel
