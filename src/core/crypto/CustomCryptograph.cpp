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
    c.Method<OfBytes{Encrypt}>("Encrypt");
    c.Method<OfText{Encrypt}>("Encrypt");
    c.Method<OfBytes{Decrypt}>("Decrypt");
    c.Method<OfText{Decrypt}>("Decrypt");
    c.Method<OfText{Encrypt}>("EncryptLua");
    c.Method<OfText{Decrypt}>("DecryptLua");
    c.Method<&CustomCryptograph::EncryptBytes>("EncryptBytes");
}
VORPEL_REGISTER(CustomCryptograph);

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

std::string CustomCryptograph::EncryptBytes(Bytes& data, std::string_view key) {
    const auto sum = std::accumulate(data.begin(), data.end(), std::uint64_t{0});
    Encrypt(data, key);
    return fmt::format("{:03}{:02}{}", sum % 1000, Random::Between(1, 98), Base64::Encode(data));
}

} // namespace vorpel
