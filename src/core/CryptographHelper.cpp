/*
 * Offers MD5, AES in CBC mode and Base64 from the engine under one roof, and compares files by
 * their content.
 */
#include "core/CryptographHelper.h"

#include <algorithm>

#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"

namespace vorpel {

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

// Files of different size are told apart without being read. A missing first file gives false,
// even if the second is missing too.
bool CryptographHelper::CompareFile(std::string_view pathA, std::string_view pathB) {
    const auto size = Files::Size(pathA);
    return size && size == Files::Size(pathB) && CompareFile(Files::Read(pathA), pathB);
}

bool CryptographHelper::CompareFile(ByteView bytes, std::string_view path) {
    // A missing file has no size and so differs even from empty bytes.
    return Files::Size(path) == bytes.size() && std::ranges::equal(bytes, Files::Read(path));
}

} // namespace vorpel
