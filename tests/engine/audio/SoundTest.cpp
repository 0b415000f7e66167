/*
 * Writes sound files in memory, decodes them and checks that good ones come back unchanged and bad
 * ones throw an Error.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "support/Sounds.h"

namespace vorpel {
namespace {

TEST(Sound, DecodesEverySampleExactly) {
    // Holds both ends of the 16-bit range, so a conversion that scales or clips would show.
    const Sound written{1, 22050, {0, 1, -1, 12345, 32767, -32768}};
    const Sound read = Sound::Decode(WaveFile(written));
    EXPECT_EQ(read.channels, 1);
    EXPECT_EQ(read.rate, 22050);
    EXPECT_EQ(read.samples, written.samples);
}

TEST(Sound, RefusesWhatItCannotPlay) {
    const Bytes whole = WaveFile(SteadySound(0.1f, 1, 1));
    // The two cuts test different steps: after 20 bytes the header is incomplete, after 500 only
    // samples are missing.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"text", CopyBytes("this is not a sound file at all")},
        {"cut in the header", Bytes(whole.begin(), whole.begin() + 20)},
        {"cut in the samples", Bytes(whole.begin(), whole.begin() + 500)},
        {"three channels", WaveFile({3, 8000, {1, 2, 3}})},
        {"no rate", WaveFile({1, 0, {1, 2, 3}})},
    };
    for (const auto& [what, file] : cases) EXPECT_THROW(Sound::Decode(file), Error) << what;
}

} // namespace
} // namespace vorpel
