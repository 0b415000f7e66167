// A script reads a JSON text alike whether it is short, or long enough for the strings of its names and texts to be
// shared.

#include <cstdlib>

#include <sanitizer/lsan_interface.h>

#include "engine/base/Bytes.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

/// Texts shorter than this share nothing, and white space after one makes it long enough to share.
constexpr size_t shortestShared = 2 << 10;

TestWorld& Game() {
    static TestWorld* const game = [] {
        auto* made = new TestWorld;
        made->MakeWorld();
        made->Run(R"(
            function same(a, b)
                if type(a) ~= 'table' or type(b) ~= 'table' then return a == b end
                for key, value in pairs(a) do if not same(value, b[key]) then return false end end
                for key in pairs(b) do if a[key] == nil then return false end end
                return true
            end
            local padding = (' '):rep(2048)
            function readsAlike(text)
                local short, long = LuaJson.decode(text), LuaJson.decode(text .. padding)
                return (short == nil) == (long == nil) and same(short, long)
            end)");
        return made;
    }();
    return *game;
}

} // namespace
} // namespace vorpel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    if (size >= shortestShared) return 0;
    // The leak checker cannot follow the script language's values, which keep a tag in the top bits of a pointer.
    const __lsan::ScopedDisabler unchecked;
    Game().SetGlobal("text", std::string(AsText({data, size})));
    if (!Game().Eval<bool>("readsAlike(text)")) std::abort();
    return 0;
}
