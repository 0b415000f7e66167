/*
 * Turns a folder of Lua files into named, enciphered modules. A recursive walk gathers the names
 * first; then each file is read, checked for syntax, compressed and encrypted independently of the
 * others, so that this part can run in parallel.
 */
#include "cli/ScriptFolder.h"

#include <algorithm>

#include "core/crypto/CustomCryptograph.h"
#include "core/crypto/LuaZipHelper.h"
#include "core/scripting/ScriptSyntax.h"
#include "engine/base/Parallel.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

void CollectScripts(const Path& folder, const std::string& prefix, std::vector<PackedScript>& scripts) {
    for (const Path& file : Files::List(folder)) {
        if (file.extension() == ".lua" && !Files::IsHidden(file))
            scripts.push_back({prefix + file.stem().native(), file});
    }
    for (const Path& below : Files::ListFolders(folder)) {
        if (!Files::IsHidden(below)) CollectScripts(below, prefix + below.filename().native() + ".", scripts);
    }
}

} // namespace

std::vector<PackedScript> ScriptFolder::Pack(const Path& folder, const std::string& key) {
    std::vector<PackedScript> scripts;
    CollectScripts(folder, "", scripts);
    // The vector has its full size before the parallel part begins, and each call writes just the
    // element at its own index, so the calls need no lock.
    ForEachInParallel(scripts.size(), [&](size_t i) { scripts[i].bytes = PackFile(scripts[i].source, key); });
    return scripts;
}

Bytes ScriptFolder::PackFile(const Path& source, const std::string& key) {
    const std::string file = Files::ReadText(source);
    const std::string_view text = WithoutByteOrderMark(file);
    CheckScriptSyntax(text, source);
    return Encipher(text, key);
}

Bytes ScriptFolder::Encipher(std::string_view text, const std::string& key) {
    Bytes bytes = LuaZipHelper::GetCompressBytes(AsBytes(text));
    // Compression has to come first, since encrypted bytes hardly compress.
    CustomCryptograph::Encrypt(bytes, key);
    return bytes;
}

} // namespace vorpel
