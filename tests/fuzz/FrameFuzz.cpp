// Feeds the link's reader a stream in uneven pieces. Whatever comes out must be exactly the frames that went in.

#include <algorithm>
#include <cstdlib>

#include "engine/base/Error.h"
#include "net/BigEndian.h"
#include "net/FrameReader.h"
#include "net/Packet.h"

namespace vorpel {
namespace {

void ReadStream(ByteView plain, size_t pieceSize) {
    const Pike pike(0x5EED);
    FrameReader reader(pike);
    Pike::Ctx sender;
    for (size_t at = 0; at < plain.size();) {
        const std::span room = reader.Room();
        const std::span piece = room.first(std::min({room.size(), plain.size() - at, pieceSize}));
        std::copy_n(&plain[at], piece.size(), piece.begin());
        at += piece.size();
        // The input is taken as plain text: the fuzzer could not steer lengths through the cipher.
        if (reader.CurrentStage() != FrameReader::Stage::Hello) Pike::ctx_encode(sender, piece);

        const FrameReader::Result result = reader.Commit(piece.size());
        if (const auto* hello = std::get_if<FrameReader::Hello>(&result)) pike.ctx_init(hello->seed, sender);
        if (const auto* packet = std::get_if<std::shared_ptr<Packet>>(&result)) {
            const ByteView body = plain.first(at).last((*packet)->Size());
            const bool isWhole = LoadBigEndian<std::uint32_t>(body.data() - Packet::lengthBytes) == body.size();
            if (!isWhole || !std::ranges::equal(body, *(*packet)->GetBytes())) std::abort();
        }
    }
}

} // namespace
} // namespace vorpel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    try {
        vorpel::ReadStream({data + 1, size - 1}, 1 + data[0]);
    } catch (const vorpel::Error&) {
        // A wrong hello or length: the link would close.
    }
    return 0;
}
