#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace vorpel {

/// Signatures that prove who made a text. The same key and text always give the same signature.
class Ed25519 {
public:
    using PublicKey = std::array<std::uint8_t, 32>;
    using Signature = std::array<std::uint8_t, 64>;

    /// A fresh private key, as a PEM text.
    static std::string MakePrivateKey();

    /// These throw when `privateKey` is no PEM text of an Ed25519 key.
    static PublicKey PublicKeyOf(std::string_view privateKey);
    static Signature Sign(std::string_view privateKey, ByteView message);

    static bool Verifies(const PublicKey& key, ByteView message, ByteView signature);
};

} // namespace vorpel
