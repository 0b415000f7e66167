/*
 * Parses arbitrary text as markup and aborts if a run ends before the one ahead of it, if the last
 * run stops short of the text, or if a completed reveal shows anything but the whole text.
 */
#include <cstdlib>

#include "engine/base/Bytes.h"
#include "engine/base/Utf.h"
#include "engine/font/Markup.h"
#include "ui/text/markup/Reveal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace vorpel;
    const std::u16string text = ToUtf16(AsText({data, size}));

    Markup markup;
    size_t covered = 0;
    for (const TextRun& run : markup.Parse(text, {})) {
        if (run.end < covered) std::abort();
        covered = run.end;
    }
    if (covered != text.size()) std::abort();

    Reveal reveal;
    while (!reveal.IsComplete(text)) reveal.Advance(text, true);
    if (reveal.Shown(text) != text) std::abort();
    return 0;
}
