// Runs the operations of a packet in any order and with any arguments, as a script could.

#include <cstdlib>
#include <functional>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/base/Error.h"
#include "net/Packet.h"

namespace vorpel {
namespace {

// Runs one operation, picked by the input, on `packet`. `other` is only compared or lends its
// bytes. An Error leaves through here to the loop of the caller.
void Operate(Packet& packet, const Packet& other, FuzzedDataProvider& input) {
    const auto number = [&] {
        // Small numbers are drawn as often as full-range ones, since sizes and offsets from -2 to
        // 16 fall around the edges of a short packet.
        return input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(-2, 16);
    };
    const auto text = [&] { return input.ConsumeRandomLengthString(); };
    const std::function<void()> operations[] = {
        [&] { packet.Set(number(), AsBytes(text()), number()); },
        [&] { packet.ReadChar(); },
        [&] { packet.ReadShort(); },
        [&] { packet.ReadUInt(); },
        [&] { packet.ReadString(); },
        [&] { packet.ReadBytes(number()); },
        [&] { packet.ReadBlock(); },
        [&] { packet.WriteByte(number()); },
        [&] { packet.WriteShort(number()); },
        [&] { packet.WriteInt(number()); },
        [&] { packet.WriteString(text()); },
        [&] { packet.WriteBytes(Bytes(input.ConsumeIntegralInRange(0, Packet::BufferSize))); },
        [&] { packet.WriteBytes(*packet.GetBytes()); },
        [&] { packet.WriteBlock(*other.GetBytes()); },
        [&] { packet.Finish(); },
        [&] {
            // Size() leaves out the length field, which the frame has in front.
            if (std::ssize(packet.Frame()) != Packet::lengthBytes + packet.Size()) std::abort();
        },
        [&] {
            if (!packet.Equals(packet) || packet.Equals(other) != other.Equals(packet)) std::abort();
        },
    };
    // Once the input has run out, each draw gives its lowest value, so the index is 0 and Set is
    // called with -2 and an empty text.
    operations[input.ConsumeIntegralInRange<size_t>(0, std::size(operations) - 1)]();
}

} // namespace
} // namespace vorpel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    vorpel::Packet written(1), received;
    // ConsumeBool takes a byte in each round, so the loop ends.
    while (input.remaining_bytes() > 0) {
        try {
            input.ConsumeBool() ? vorpel::Operate(written, received, input) : vorpel::Operate(received, written, input);
        } catch (const vorpel::Error&) {
            // Refused, and the packet must still be usable.
        }
    }
    return 0;
}
