// Reads any text as a shader file, which content may bring.

#include "engine/base/Error.h"
#include "engine/render/ShaderSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    try {
        const auto source = vorpel::ShaderSource::Parse(vorpel::AsText({data, size}));
        source.Variant(source.passes.size() - 1, ~vorpel::KeywordSet{0}, source.LevelFor(0));
    } catch (const vorpel::Error&) {
    }
    return 0;
}
