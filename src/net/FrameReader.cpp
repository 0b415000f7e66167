/*
 * Cuts the peer's byte stream into one hello and then alternating lengths and bodies. The caller
 * reads into `Room` and reports the count to `Commit`, which acts only when the stage is complete
 * and then sets up the next through `Expect`.
 */
#include "net/FrameReader.h"

#include "engine/base/Error.h"
#include "net/BigEndian.h"
#include "net/Packet.h"

namespace vorpel {
namespace {

/// Enough for nearly every frame. A longer one grows the buffer for good.
constexpr size_t firstBufferSize = 204800;

} // namespace

FrameReader::FrameReader(Pike pike) : pike(pike), buffer(firstBufferSize) {
    Expect(Stage::Hello, Packet::lengthBytes + helloLength);
}

std::span<std::uint8_t> FrameReader::Room() {
    return std::span(buffer).subspan(received, expected - received);
}

FrameReader::Result FrameReader::Commit(size_t count) {
    received += count;
    // If 100 bytes are expected and 60 arrive, `Room` next offers the remaining 40.
    if (received < expected) return {};
    if (stage == Stage::Hello) return TakeHello();

    // The same operation as the sender's undoes its cipher. It runs once over exactly the stage's
    // bytes, which keeps both contexts in step.
    Pike::ctx_encode(m_recvContext, std::span(buffer).first(expected));
    if (stage == Stage::Body) return TakeBody();
    TakeLength();
    return {};
}

void FrameReader::Expect(Stage next, size_t count) {
    // The old contents are not carried over, so a stage must be done with its bytes before it
    // calls this.
    if (count > buffer.size()) buffer = Bytes(count);
    stage = next;
    received = 0;
    expected = count;
}

FrameReader::Hello FrameReader::TakeHello() {
    const auto length = LoadBigEndian<std::int32_t>(&buffer[0]);
    const auto type = LoadBigEndian<std::int32_t>(&buffer[Packet::lengthBytes]);
    const auto seed = LoadBigEndian<std::uint32_t>(&buffer[Packet::lengthBytes + Packet::typeBytes]);
    if (length != helloLength || type != 0) throw Error("[NET] the hello begins with {}, {}, not 8, 0", length, type);
    pike.ctx_init(seed, m_recvContext);
    Expect(Stage::Length, Packet::lengthBytes);
    return {seed};
}

void FrameReader::TakeLength() {
    const auto length = LoadBigEndian<std::int32_t>(buffer.data());
    // Also turns away negative lengths, and limits how far a peer can make the buffer grow to 16
    // MiB.
    if (length < Packet::typeBytes || length > longestFrame) throw Error("[NET] impossible frame length {}", length);
    Expect(Stage::Body, length);
}

std::shared_ptr<Packet> FrameReader::TakeBody() {
    auto packet = std::make_shared<Packet>();
    // Must come before `Expect`, which overwrites `expected`, here still the body's length.
    packet->Set(static_cast<int>(expected), buffer, 0);
    Expect(Stage::Length, Packet::lengthBytes);
    return packet;
}

} // namespace vorpel
