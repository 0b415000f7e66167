/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Cbc checks the vector and
 * copies it with the key; both directions then go through Transform, which makes a new context for
 * each call, so no state passes between calls.
 */
#include "engine/io/Aes.h"

#include <limits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

// Runs at each Transform, so a key of the wrong length is refused there and not in Cbc.
const EVP_CIPHER* CipherFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw Error("an AES key has 16, 24 or 32 bytes, not {}", keySize);
    }
}

} // namespace

Aes::Aes(ByteView key, ByteView vector) : key(key.begin(), key.end()), vector(vector.begin(), vector.end()) {}

Aes Aes::Cbc(ByteView key, ByteView vector) {
    // OpenSSL gets only a pointer to the vector and reads a full block from it.
    if (vector.size() != blockSize) throw Error("an AES vector has {} bytes, not {}", blockSize, vector.size());
    return {key, vector};
}

Bytes Aes::Transform(ByteView input, bool encrypt) const {
    if (input.size() > std::numeric_limits<int>::max() - blockSize) throw Error("too much data for AES");
    const EVP_CIPHER* cipher = CipherFor(key.size());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);

    // Padding adds 1 to 16 bytes: 20 bytes become 32, and 16 also become 32. The spare block
    // covers both, and the resize below trims it.
    Bytes output(input.size() + blockSize);
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(), encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        // The error queue belongs to the thread, and stale entries could confuse a later OpenSSL
        // call.
        ERR_clear_error();
        throw Error(encrypt ? "AES encryption failed" : "the data is damaged or was encrypted with another key");
    }
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

} // namespace vorpel
