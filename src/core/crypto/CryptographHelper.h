#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/object/Object.h"

namespace vorpel {

/// Standard digests and ciphers. It holds no keys.
class CryptographHelper {
public:
    static void Describe(Class<CryptographHelper>& c);

    /// 32 lower-case hexadecimal digits.
    static std::string Md5Bytes(ByteView bytes);
    static std::string Md5String(std::string_view text) { return Md5Bytes(AsBytes(text)); }

    /// AES in CBC mode with PKCS #7 padding.
    static Bytes Encrypt(ByteView plain, ByteView key, ByteView iv);
    static Bytes Decrypt(ByteView secret, ByteView key, ByteView iv);

    /// The Base64 of `source`. The key plays no part, and peers count on that.
    static std::string CrypfString(std::string_view source, std::string_view key);

    /// False also where a file is missing.
    static bool CompareFile(std::string_view pathA, std::string_view pathB);
    static bool CompareFile(ByteView bytes, std::string_view path);
};

} // namespace vorpel
