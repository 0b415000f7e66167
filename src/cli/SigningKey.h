#pragma once

#include "cli/GameSettings.h"

namespace vorpel {

/// The private key that signs a game's updates. It is the file that the setting "signing_key" names, which is kept out
/// of the source. A game without one is signed with a key of this machine's own, made on first use: updates that it
/// signs run only on what was packed here, which is enough while a game is being made.
class SigningKey {
public:
    /// The PEM text of the key. Throws, naming the file, when it cannot be read or is no Ed25519 key.
    static std::string Read(const GameSettings& settings);

    /// In the user's configuration folder.
    static Path MachineKeyFile();
};

} // namespace vorpel
