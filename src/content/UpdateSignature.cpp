/*
 * Refuses an update package unless the signature file beside it holds for its bytes under the
 * public key set in the application. Check finds the signature through FileBeside and has
 * ApplicationKey parse the key anew for each verification.
 */
#include "content/UpdateSignature.h"

#include <charconv>

#include "content/AppConfig.h"
#include "content/HexFileName.h"
#include "engine/io/Files.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

Ed25519::PublicKey ApplicationKey() {
    const std::string& hex = Application::Key(UpdateSignature::keyName);
    Ed25519::PublicKey key{};
    // Two digits per byte make 64 for a key of 32 bytes. The length is settled first, so the loop
    // cannot read past the text.
    bool isWhole = hex.size() == 2 * key.size();
    for (size_t i = 0; isWhole && i < key.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        const auto read = std::from_chars(digits, digits + 2, key[i], 16);
        // from_chars accepts a single digit, as in "4g"; only the end position shows that both
        // were read.
        isWhole = read.ec == std::errc() && read.ptr == digits + 2;
    }
    if (!isWhole) throw Error("The setting keys.{} is no Ed25519 public key", UpdateSignature::keyName);
    return key;
}

} // namespace

std::string UpdateSignature::FileName() {
    return FileBeside(PackageFileName(*AppConfig::configAssetName));
}

Path UpdateSignature::FileBeside(const Path& package) {
    // The extension is replaced, not added: "0a1b.ab" gives "0a1b.sig".
    return Path(package).replace_extension(extension);
}

std::string UpdateSignature::HexOf(const Ed25519::PublicKey& key) {
    return fmt::format("{:02x}", fmt::join(key, ""));
}

void UpdateSignature::Check(const Path& package, ByteView bytes) {
    const Path file = FileBeside(package);
    if (!Files::IsFile(file)) throw Error("{}: the update is not signed, so it is refused", package.native());
    if (!Ed25519::Verifies(ApplicationKey(), bytes, Files::Read(file))) {
        throw Error("{}: the signature {} does not hold for it, so the update is refused", package.native(),
                    file.native());
    }
}

} // namespace vorpel
