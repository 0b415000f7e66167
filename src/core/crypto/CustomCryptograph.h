#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/object/Object.h"

namespace vorpel {

/// The repeating-key XOR of the script package, the script files and the table store. It keeps the curious out, and
/// nobody else. Everything here throws for an empty key.
class CustomCryptograph {
public:
    static void Describe(Class<CustomCryptograph>& c);

    /// In place.
    static void Encrypt(Bytes& data, std::string_view key);
    static void Decrypt(Bytes& data, std::string_view key) { Encrypt(data, key); }

    /// To and from Base64.
    static std::string Encrypt(std::string_view text, std::string_view key);
    static std::string Decrypt(std::string_view text, std::string_view key);

    /// Enciphers in place, and gives the Base64 behind five digits: three of the plain byte sum and two random ones.
    static std::string EncryptBytes(Bytes& data, std::string_view key);
};

} // namespace vorpel
