// RC4 is retired as a cipher, but its hand-tuned code is still the yardstick for a simple keystream.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include "Benchmark.h"
#include "engine/base/Bytes.h"
#include "net/Pike.h"

namespace vorpel {

// Timed alone: a keystream's speed is how long a byte waits on the one before, not how many instructions make it. The
// generators here take more instructions than RC4 but few that wait on each other, and RC4 waits on a load and a swap
// in its table for every byte, so a count would rank the two by the wrong measure.
VORPEL_TIMED_BENCHMARK(Cipher) {
    constexpr int runs = 100;
    Bytes data(1 << 20);

    Pike::Ctx ctx;
    Pike(0x9E3779B9).ctx_init(0x12345678, ctx);
    RC4_KEY key;
    const ByteView secret = AsBytes("a key of no note");
    RC4_set_key(&key, static_cast<int>(secret.size()), secret.data());

    const std::function<void()> works[] = {[&] { Pike::ctx_encode(ctx, data); },
                                           [&] { RC4(&key, data.size(), data.data(), data.data()); }};
    const std::vector<double> costs = BestCostsInTurn(works, runs);
    Report("Link cipher, bytes a second", "OpenSSL's RC4", costs[1] / costs[0], AtLeast(1.5));
}

} // namespace vorpel
