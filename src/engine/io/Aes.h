#pragma once

#include "engine/base/Bytes.h"

namespace vorpel {

/// AES in chained blocks with PKCS #7 padding, under a key of 16, 24 or 32 bytes.
class Aes {
public:
    static constexpr size_t blockSize = 16;

    /// Chained blocks, starting from the block `vector`.
    static Aes Cbc(ByteView key, ByteView vector);

    Bytes Encrypt(ByteView plain) const { return Transform(plain, true); }
    /// Throws where the length or the padding is wrong, as it mostly is under another key.
    Bytes Decrypt(ByteView secret) const { return Transform(secret, false); }

private:
    Aes(ByteView key, ByteView vector);
    Bytes Transform(ByteView input, bool encrypt) const;

    Bytes key;
    Bytes vector;
};

} // namespace vorpel
