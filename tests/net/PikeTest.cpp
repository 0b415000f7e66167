/*
 * Checks a stream cipher against fixed keystreams and then against a plain second implementation.
 * The mask goes into Pike, ctx_init turns a seed into a context, and ctx_encode changes a buffer
 * in place and carries the context on, so that one context serves one stream from its start.
 */
#include <random>

#include <gmock/gmock.h>

#include "net/Pike.h"
#include "support/Allocations.h"
#include "support/PlainPike.h"

namespace vorpel {
namespace {

std::string Hex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

TEST(Pike, GivesTheKeystreamsThatServersKnow) {
    const struct {
        std::uint32_t seed, mask;
        const char *first, *acrossBlocks;
    } cases[] = {
        {0x12345678, 0x9E3779B9, "abe96b9da70dcfe8a866616ab3e2765a712f2107b4be1cc4e721831beaca3937",
         "9a7bb41f2cd32be3"},
        {0xFFFFFFFF, 0x05027919, "dc39f6d1e66df20911d504eff31be1c44cd7a5b4f7b4b025ee5551f856f6b75a",
         "fea5c923cd3a9cdd"},
    };
    Pike::Ctx ctx;
    for (const auto& [seed, mask, first, acrossBlocks] : cases) {
        // The buffer starts as zeros, so what comes out is the keystream itself. Its last eight
        // bytes lie at offsets 4092 to 4099, on both sides of 4096.
        Bytes stream(4100);
        Pike(mask).ctx_init(seed, ctx);
        Pike::ctx_encode(ctx, stream);
        EXPECT_EQ(Hex(ByteView(stream).first(32)), first);
        EXPECT_EQ(Hex(ByteView(stream).last(8)), acrossBlocks);
    }
}

TEST(Pike, MatchesThePlainCipherHoweverTheDataIsCutAndAllocatesNothing) {
    std::mt19937 random(1);
    constexpr std::uint32_t mask = 77;
    // A seed equal to the mask leaves two generators all zero, so that they step every time.
    for (const std::uint32_t seed : {0u, mask, ~mask, 0xDEADBEEFu}) {
        Bytes data(100'000);
        std::ranges::generate(data, std::ref(random));
        // Worked out first, because encipher overwrites data.
        const Bytes expected = PlainPike(seed, mask).Apply(data);

        const auto encipher = [&] {
            Pike::Ctx ctx;
            Pike(mask).ctx_init(seed, ctx);
            for (std::span rest(data); !rest.empty();) {
                // About three cuts in four are 0 to 19 bytes long, the others up to 9999. An empty
                // cut must leave the stream where it was.
                const size_t count = std::min<size_t>(rest.size(), random() % (random() % 4 ? 20 : 10'000));
                Pike::ctx_encode(ctx, rest.first(count));
                rest = rest.subspan(count);
            }
        };
        EXPECT_EQ(CountAllocations(std::ref(encipher)), 0u);
        EXPECT_TRUE(data == expected) << seed;
    }
}

} // namespace
} // namespace vorpel
