/*
 * Computes MD5 digests through OpenSSL, from bytes in memory or from a file that passes through
 * one small buffer.
 */
#include "engine/io/Md5.h"

#include <openssl/evp.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace vorpel {
namespace {

std::string ToHex(const Md5::Digest& digest) {
    // The format applies to each byte, so 0x0A gives `0a` and the text keeps its full length.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace

Md5::Md5() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");
}

void Md5::Add(ByteView bytes) {
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
}

// Call it once, as the last step: the context takes no more bytes without a new initialisation.
Md5::Digest Md5::Finish() {
    Digest digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    return digest;
}

Md5::Digest Md5::Of(ByteView bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.Finish();
}

std::string Md5::HexOf(ByteView bytes) {
    return ToHex(Of(bytes));
}

std::string Md5::HexOfFile(const Path& path) {
    constexpr size_t pieceSize = 64 << 10;
    File file(path, File::Mode::Read);
    Md5 md5;
    Bytes buffer(pieceSize);
    // A file of 150000 bytes comes as 65536, 65536 and 18928, then an empty piece ends the loop.
    for (ByteView piece = file.Read(buffer); !piece.empty(); piece = file.Read(buffer)) md5.Add(piece);
    return ToHex(md5.Finish());
}

} // namespace vorpel
