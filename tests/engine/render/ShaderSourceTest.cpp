/*
 * Parses the built-in shaders and compiles them on a real GL context, then feeds the parser faulty
 * texts and checks that the error names the line or word at fault.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/device/Window.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/gpu/GlesGpu.h"

namespace vorpel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ShaderFiles, EveryBuiltInOneCompilesWithEachOfItsKeywords) {
    // Declared before the gpu, so that the GL context outlives it.
    const Window window({"", {16, 16}, true});
    GlesGpu gpu;
    for (const ShaderFile& file : BuiltInShaderFiles()) {
        // The other files are pieces to be included and have no shader of their own to parse.
        if (!file.name.ends_with(".shader")) continue;
        SCOPED_TRACE(file.name);
        const ShaderSource source = ShaderSource::Parse(file.text);
        // Finding the same text by the declared name also shows that no two files claim one name.
        EXPECT_EQ(ShaderSource::FindBuiltIn(source.name), file.text);
        for (size_t pass = 0; pass < source.passes.size(); ++pass) {
            // A variant that does not compile throws, which fails the test, so the program itself
            // can be dropped.
            for (const int level : source.levels) gpu.CreateProgram(source.Variant(pass, 0, level));
        }
        for (size_t keyword = 0; keyword < source.keywords.size(); ++keyword) {
            // Keywords are bits of a mask: the third one, index 2, gives 4. Each is tried alone,
            // on the first pass and the last level.
            gpu.CreateProgram(source.Variant(0, 1 << keyword, source.levels.back()));
        }
    }
}

TEST(ShaderFiles, SayWhichLineIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"void main() {}", "\"#pragma shader NAME\" is missing"},
        {"#pragma shader A\n#pragma pass blend=sometimes", "line 2: \"sometimes\" is not one of off, alpha"},
        {"#pragma pass glow=on", "a pass has no setting \"glow\""},
        {"#pragma float _A one", "\"one\" is not a number"},
        {"#pragma texture", "has no name"},
        {"#include \"../secret\"", "no built-in file \"../secret\""},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { ShaderSource::Parse(row.first); }, ThrowsMessage<Error>(HasSubstr(row.second)));
    }
}

} // namespace
} // namespace vorpel
