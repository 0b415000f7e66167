/*
 * Supplies the private key for signing updates, from the file that the settings name or else from
 * a key of this machine. The machine's key is written to a draft and then hard-linked to its final
 * name, so it appears there complete or not at all.
 */
#include "cli/SigningKey.h"

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Within.h"
#include "engine/io/Ed25519.h"

namespace vorpel {
namespace {

constexpr mode_t ownerOnly = 0600;

[[noreturn]] void Fail(std::string_view doing, const Path& file) {
    throw Error("{} cannot be {}: {}", file.native(), doing, std::generic_category().message(errno));
}

/// Other packers may be making it at the same moment; the first to finish wins, and nobody sees half a key.
void MakeMachineKey(const Path& file) {
    Files::MakeFolder(file.parent_path());
    // The process id keeps packers that run at the same moment from writing to one draft.
    const Path draft = fmt::format("{}.{}.new", file.native(), getpid());
    const std::string key = Ed25519::MakePrivateKey();
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly);
    if (descriptor < 0) Fail("written", draft);
    const bool isWritten =
        write(descriptor, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(descriptor) == 0;
    close(descriptor);
    // `link` does not replace an existing file, as `rename` would, so a key that another packer
    // has put there stays, and EEXIST counts as success.
    const bool isLinked = isWritten && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    // Removing the draft may change `errno`, which `Fail` reads for its message.
    const int reason = errno;
    Files::Remove(draft);
    errno = reason;
    if (!isLinked) Fail("written", file);
    Log::Info("{}: a signing key was made for the updates of the games packed on this machine", file.native());
}

} // namespace

std::string SigningKey::Read(const GameSettings& settings) {
    const Path file = settings.signingKey.value_or(MachineKeyFile());
    if (!settings.signingKey && !Files::IsFile(file)) MakeMachineKey(file);
    std::string key = Files::ReadText(file);
    // The public key is derived just to find out whether the text is a usable key; the result is
    // dropped.
    Within(file.native(), [&] { return Ed25519::PublicKeyOf(key); });
    return key;
}

Path SigningKey::MachineKeyFile() {
    const char* configuration = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    Path folder;
    if (configuration && *configuration) {
        folder = configuration;
    } else if (home && *home) {
        folder = Path(home) / ".config";
    } else {
        throw Error("There is no folder for this machine's signing key: set HOME, or name a key with \"signing_key\"");
    }
    return folder / "vorpel" / "signing-key.pem";
}

} // namespace vorpel
