#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>

#include "engine/base/Bytes.h"
#include "net/Pike.h"

namespace vorpel {

class Packet;

/// Makes sense of what the peer of a link sends, in whatever pieces it comes: a plain hello, then enciphered frames.
class FrameReader {
public:
    enum class Stage { Hello, Length, Body };

    struct Hello {
        std::uint32_t seed;
    };

    /// What some bytes have completed: nothing, the hello or a frame.
    using Result = std::variant<std::monostate, Hello, std::shared_ptr<Packet>>;

    /// The length that a hello announces: its type and its seed.
    static constexpr int helloLength = 8;
    static constexpr int longestFrame = 16 << 20;

    explicit FrameReader(Pike pike);

    /// Where the next bytes go. It ends with the current stage, and is never empty.
    std::span<std::uint8_t> Room();

    /// Takes the `count` bytes that were put at the start of `Room`. Throws at a wrong hello or an impossible length,
    /// after which nothing more can be read.
    Result Commit(size_t count);

    Stage CurrentStage() const { return stage; }

    /// How many bytes of the current stage there are so far, and how many there will be.
    size_t Received() const { return received; }
    size_t Expected() const { return expected; }

private:
    void Expect(Stage next, size_t count);
    Hello TakeHello();
    void TakeLength();
    std::shared_ptr<Packet> TakeBody();

    Pike pike;
    Pike::Ctx m_recvContext;
    Stage stage = Stage::Hello;
    size_t received = 0;
    size_t expected = 0;
    Bytes buffer;
};

} // namespace vorpel
