#include "core/crypto/CryptographHelper.h"

#include <algorithm>

#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/object/Class.h"

namespace vorpel {

void CryptographHelper::Describe(Class<CryptographHelper>& c) {
    c.Method<&CryptographHelper::Md5Bytes>("Md5Bytes");
    c.Method<&CryptographHelper::Md5Bytes>("Md5BytesTo32");
    c.Method<&CryptographHelper::Md5String>("Md5String");
    c.Method<&CryptographHelper::Encrypt>("Encrypt");
    c.Method<&CryptographHelper::Decrypt>("Decrypt");
    c.Method<&CryptographHelper::CrypfString>("CrypfString");
    c.Method<&Base64::Encode>("Base64ToString");
    c.Method<&Base64::Decode>("Base64ToBinary");
    c.StaticMethod("CompareFile", [](std::string_view a, std::string_view b) { return CompareFile(a, b); });
    c.StaticMethod("CompareFile", [](ByteView bytes, std::string_view path) { return CompareFile(bytes, path); });
}
VORPEL_REGISTER(CryptographHelper);

std::string CryptographHelper::Md5Bytes(ByteView bytes) {
    return Md5::HexOf(bytes);
}

Bytes CryptographHelper::Encrypt(ByteView plain, ByteView key, ByteView iv) {
    return Aes::Cbc(key, iv).Encrypt(plain);
}

Bytes CryptographHelper::Decrypt(ByteView secret, ByteView key, ByteView iv) {
    return Aes::Cbc(key, iv).Decrypt(secret);
}

std::string CryptographHelper::CrypfString(std::string_view source, std::string_view) {
    return Base64::Encode(AsBytes(source));
}

bool CryptographHelper::CompareFile(std::string_view pathA, std::string_view pathB) {
    const auto size = Files::Size(pathA);
    return size && size == Files::Size(pathB) && CompareFile(Files::Read(pathA), pathB);
}

bool CryptographHelper::CompareFile(ByteView bytes, std::string_view path) {
    return Files::Size(path) == bytes.size() && std::ranges::equal(bytes, Files::Read(path));
}

} // namespace vorpel
