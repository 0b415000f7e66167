/*
 * Packs and unpacks whole GZip streams in memory through zlib. Both directions set up a `z_stream`
 * that reads the caller's bytes in place, and a `ScopeExit` ends it on every path once its set-up
 * has worked. Packing is one call into a buffer of worst-case size, while unpacking grows its
 * buffer up to the limit.
 */
#include "engine/io/Gzip.h"

#include <algorithm>
#include <limits>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

// Adding 16 makes zlib write and demand the GZip header and trailer in place of its own.
constexpr int windowWithGzipFrame = MAX_WBITS + 16;
constexpr int defaultMemoryLevel = 8;
constexpr size_t largestBuffer = std::numeric_limits<int>::max();

z_stream StreamOver(ByteView input) {
    if (input.size() > largestBuffer) throw Error("{} bytes are too many for one GZip stream", input.size());
    return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

bool AtAnotherMember(const z_stream& stream) {
    return stream.avail_in >= 2 && stream.next_in[0] == 0x1F && stream.next_in[1] == 0x8B;
}

} // namespace

Bytes Gzip::Compress(ByteView plain) {
    z_stream stream = StreamOver(plain);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowWithGzipFrame, defaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit end([&] { deflateEnd(&stream); });

    Bytes packed(deflateBound(&stream, plain.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("GZip compression failed");
    packed.resize(stream.total_out);
    return packed;
}

Bytes Gzip::Decompress(ByteView packed, size_t limit) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, windowWithGzipFrame) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });

    limit = std::min(limit, largestBuffer);
    // The byte beyond the limit tells a stream that just fits from one too large: 5 packed bytes
    // with a limit of 10 get a buffer of 11, and only filling the 11th throws.
    Bytes plain(std::min(packed.size() * 4, limit) + 1);
    size_t filled = 0;
    while (true) {
        if (filled == plain.size()) plain.resize(std::min(filled * 2, limit + 1));
        stream.next_out = plain.data() + filled;
        stream.avail_out = static_cast<uInt>(plain.size() - filled);
        const int result = inflate(&stream, Z_NO_FLUSH);
        filled = plain.size() - stream.avail_out;

        if (filled > limit) throw Error("the GZip stream holds more than {} bytes", limit);
        if (result == Z_STREAM_END) {
            // Members in a row are joined into one result. Other bytes after a member are ignored.
            if (!AtAnotherMember(stream)) break;
            // Keeps the input position but zeroes zlib's totals, which is why `filled` is counted
            // separately.
            inflateReset(&stream);
        } else if (result == Z_BUF_ERROR) {
            // There is always room for output here, so a lack of progress means that the input ran
            // out.
            throw Error("the GZip stream is cut off");
        } else if (result != Z_OK) {
            throw Error("not a sound GZip stream: {}", stream.msg ? stream.msg : zError(result));
        }
    }
    plain.resize(filled);
    return plain;
}

} // namespace vorpel
