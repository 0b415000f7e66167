/*
 * Gives scripts MD5, AES, Base64 and file comparison through static calls that keep no state
 * between them. The digest and cipher methods pass their arguments straight to the engine's
 * classes, and a cipher object is built anew for each call. File comparison has two overloads: the
 * one for two paths reads its first file and hands the bytes to the other.
 */
#include "core/crypto/CryptographHelper.h"

#include <algorithm>

#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/object/Class.h"

namespace vorpel {

void CryptographHelper::Describe(Class<CryptographHelper>& c) {
    c.Doc("Standard digests, AES and Base64 for scripts; it holds no keys.");
    c.Method<&CryptographHelper::Md5Bytes>("Md5Bytes")
        .Doc("bytes", "The MD5 digest of `bytes` as 32 lower-case hexadecimal digits.");
    c.Method<&CryptographHelper::Md5Bytes>("Md5BytesTo32")
        .Doc("bytes", "The same as `Md5Bytes`: 32 lower-case hexadecimal digits.");
    c.Method<&CryptographHelper::Md5String>("Md5String")
        .Doc("text", "The MD5 digest of the bytes of `text` as 32 lower-case hexadecimal digits.");
    c.Method<&CryptographHelper::Encrypt>("Encrypt").Doc(
        "plain, key, iv",
        "`plain` under AES with a `key` of 16, 24 or 32 bytes, chained from the 16-byte `iv`, "
        "padded by PKCS #7.");
    c.Method<&CryptographHelper::Decrypt>("Decrypt").Doc(
        "secret, key, iv",
        "What `Encrypt` made `secret` from under `key` and `iv`; damaged data or another key is an error.");
    c.Method<&CryptographHelper::CrypfString>("CrypfString")
        .Doc("text, key", "The Base64 of `text`; `key` plays no part, and peers count on that.");
    c.Method<&Base64::Encode>("Base64ToString").Doc("bytes", "The standard, padded Base64 of `bytes` in one line.");
    c.Method<&Base64::Decode>("Base64ToBinary")
        .Doc("text",
             "The bytes that the Base64 `text` stands for; white space is skipped, another stray character is an "
             "error.");
    // `CompareFile` is overloaded, so a lambda with exact parameter types picks each form; both go
    // under one script name.
    c.StaticMethod("CompareFile", [](std::string_view a, std::string_view b) {
         return CompareFile(a, b);
     }).Doc("pathA, pathB", "Whether the two files hold the same bytes; false also where either is missing.");
    c.StaticMethod("CompareFile", [](ByteView bytes, std::string_view path) {
         return CompareFile(bytes, path);
     }).Doc("bytes, path", "Whether the file at `path` holds just `bytes`; false also where it is missing.");
}
VORPEL_REGISTER(CryptographHelper);

std::string CryptographHelper::Md5Bytes(ByteView bytes) {
    return Md5::HexOf(bytes);
}

// PKCS #7 adds 1 to 16 bytes, so 15 plain bytes give 16 and 16 give 32.
Bytes CryptographHelper::Encrypt(ByteView plain, ByteView key, ByteView iv) {
    return Aes::Cbc(key, iv).Encrypt(plain);
}

Bytes CryptographHelper::Decrypt(ByteView secret, ByteView key, ByteView iv) {
    return Aes::Cbc(key, iv).Decrypt(secret);
}

// The second parameter is never read: "ab" gives "YWI=" whatever the key.
std::string CryptographHelper::CrypfString(std::string_view source, std::string_view) {
    return Base64::Encode(AsBytes(source));
}

bool CryptographHelper::CompareFile(std::string_view pathA, std::string_view pathB) {
    const auto size = Files::Size(pathA);
    // Two missing files would have equal sizes too, so the first size is also tested by itself.
    // Files of unequal size are told apart without reading either.
    return size && size == Files::Size(pathB) && CompareFile(Files::Read(pathA), pathB);
}

bool CryptographHelper::CompareFile(ByteView bytes, std::string_view path) {
    // The size test spares reading a file that cannot match. `equal` compares lengths as well, so
    // a file whose size changes between the two calls gives false.
    return Files::Size(path) == bytes.size() && std::ranges::equal(bytes, Files::Read(path));
}

} // namespace vorpel
