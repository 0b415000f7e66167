/*
 * Writes a small archive and reads it back whole, cut short and with each byte damaged in turn; a
 * read must give the exact content or throw Error.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/io/Zip.h"

namespace vorpel {
namespace {

const std::string story(3000, 'a');

Bytes Archive() {
    return Zip::Write({{"故事.txt", AsBytes(story)}, {"a/empty", {}}, {"b.png", AsBytes("stored as it is")}});
}

TEST(Zip, ReadsWhatItWrote) {
    const Zip zip(Archive());
    EXPECT_EQ(zip.Listing().size(), 3);
    EXPECT_EQ(AsText(zip.Read("故事.txt")), story);
    EXPECT_EQ(zip.Read("a/empty"), Bytes());
    EXPECT_THROW(zip.Read("a"), Error);
}

TEST(Zip, NeverGivesWrongContentWhicheverByteIsDamaged) {
    const Bytes sound = Archive();
    for (size_t at = 0; at < sound.size(); ++at) {
        Bytes damaged = sound;
        // Flips the highest and the lowest bit, so the byte surely differs from the sound one.
        damaged[at] ^= 0x81;
        try {
            const Zip zip(damaged);
            // Damage that gets past the reader without an Error must not show in either text.
            EXPECT_EQ(AsText(zip.Read("故事.txt")), story) << at;
            EXPECT_EQ(AsText(zip.Read("b.png")), "stored as it is") << at;
        } catch (const Error&) {
        }
    }
    EXPECT_THROW(Zip(Bytes(sound.begin(), sound.end() - 1)), Error);
    EXPECT_THROW(Zip(CopyBytes("no archive")), Error);
}

} // namespace
} // namespace vorpel
