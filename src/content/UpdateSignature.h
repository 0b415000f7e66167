#pragma once

#include <filesystem>
#include <string>

#include "engine/io/Ed25519.h"

namespace vorpel {

/// What proves a downloaded manifest to come from the game's makers: the Ed25519 signature of its package file, which
/// lies beside that file under the same hex name with ".sig". The manifest lists the digest of every package and script
/// file, so it vouches for them in turn. Packing signs with the game's private key; the application carries the public
/// one as its key "update_key", in hexadecimal.
class UpdateSignature {
public:
    static constexpr std::string_view keyName = "update_key";
    static constexpr std::string_view extension = ".sig";

    /// The signature file of the package of `configAssetName`.
    static std::string FileName();

    static std::filesystem::path FileBeside(const std::filesystem::path& package);

    static std::string HexOf(const Ed25519::PublicKey& key);

    /// Throws, naming the file and what is wrong, unless the signature beside `package` holds for `bytes`, its content.
    static void Check(const std::filesystem::path& package, ByteView bytes);
};

} // namespace vorpel
