#pragma once

#include "engine/io/Files.h"

namespace vorpel {

/// One module of a game, as it is shipped.
struct PackedScript {
    std::string module;
    Path source;
    Bytes bytes;
};

/// Makes script files of a game's Lua source. Errors name the file, and the line of a syntax error.
class ScriptFolder {
public:
    /// "a/b.lua" is the module "a.b". They come in the order of their files.
    static std::vector<PackedScript> Pack(const Path& folder, const std::string& key);

    static Bytes PackFile(const Path& source, const std::string& key);
    static Bytes Encipher(std::string_view text, const std::string& key);
};

} // namespace vorpel
