#include "net/Packet.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"
#include "engine/object/Class.h"
#include "net/BigEndian.h"

namespace vorpel {
namespace {

constexpr size_t headerBytes = Packet::lengthBytes + Packet::typeBytes;

[[noreturn]] void ThrowOverflow(size_t count) {
    throw Error("Packet overflow: there is no room for {} more bytes", count);
}

/// What lies behind the first `count` bytes, if anything.
ByteView Behind(ByteView bytes, size_t count) {
    return bytes.subspan(std::min(count, bytes.size()));
}

} // namespace

void Packet::Describe(Class<Packet, Record>& c) {
    c.Doc(
        "One message of the server link or the script console: a type and a run of big-endian fields. A write that "
        "does not fit is an error; a read past the end gives zero or nothing.");
    c.Constructor<>().Doc("An empty packet for reading, which `Set` fills.");
    c.Constructor<int>().Doc("packetType",
                             "A packet for writing of the type `packetType`, with room for `BufferSize` bytes, its "
                             "length and type included.");
    c.Constant("BufferSize", BufferSize)
        .Doc("The bytes that a packet for writing holds, its 4-byte length and 4-byte type included: 4096.");
    c.Property<&Packet::Size>("Size").Doc(
        "The bytes of type and payload: 4 and what has been written, or what `Set` took.");
    c.Property<&Packet::Type>("Type").Doc("The packet's type, the number in front of its payload.");
    c.Property<&Packet::Storing>("Storing").Doc(
        "True for a packet for writing, made with a type; false for one for reading.");
    c.Method<&Packet::SetType>("SetType").Doc(
        "newType", "Gives the packet the type `newType`; a packet for writing sends it at the next `Finish`.");
    c.Method<&Packet::GetBytes>("GetBytes")
        .Doc(
            "The packet's own array, however little of it is used: 4096 bytes with length and type for writing, type "
            "and payload for reading.");
    c.Method<&Packet::Set>("Set").Doc("packetSize, buffer, start",
                                      "Takes a copy of the `packetSize` bytes at the 0-based `start` of `buffer`, of "
                                      "which the first four are the type; reading begins after them.");
    c.Method<&Packet::ReadChar>("ReadChar")
        .Doc("The next byte, 0 to 255; past the end, 48, the code of the digit 0, unlike `ReadByte`.");
    c.Method<&Packet::ReadByte>("ReadByte").Doc("The next byte, 0 to 255; 0 past the end.");
    c.Method<&Packet::ReadShort>("ReadShort")
        .Doc("The next two bytes as a signed number, -32768 to 32767; 0 past the end.");
    c.Method<&Packet::ReadUShort>("ReadUShort")
        .Doc("The next two bytes as an unsigned number, 0 to 65535; 0 past the end.");
    c.Method<&Packet::ReadInt>("ReadInt").Doc("The next four bytes as a signed number; 0 past the end.");
    c.Method<&Packet::ReadUInt>("ReadUInt").Doc("The next four bytes as an unsigned number; 0 past the end.");
    c.Method<&Packet::ReadString>("ReadString")
        .Doc(
            "A text of UTF-8 bytes after their count in two bytes, broken sequences shown as U+FFFD; empty if the "
            "packet is shorter.");
    c.Method<&Packet::ReadBytes>("ReadBytes")
        .Doc("len", "The next `len` bytes as an `Engine.Bytes`, or nil if fewer are left or `len` is negative.");
    c.Method<&Packet::ReadBlock>("ReadBlock")
        .Doc(
            "Bytes after their count in four bytes, as `WriteBlock` writes them; nil at the end, or if fewer are "
            "left.");
    c.Method<&Packet::WriteChar>("WriteChar")
        .Doc("value", "Writes the low 8 bits of `value` as one byte; the same as `WriteByte`.");
    c.Method<&Packet::WriteByte>("WriteByte").Doc("value", "Writes the low 8 bits of `value` as one byte.");
    c.Method<&Packet::WriteShort>("WriteShort").Doc("value", "Writes the low 16 bits of `value` as two bytes.");
    c.Method<&Packet::WriteUShort>("WriteUShort")
        .Doc("value", "Writes the low 16 bits of `value` as two bytes; the same as `WriteShort`.");
    c.Method<&Packet::WriteInt>("WriteInt")
        .Doc("value",
             "Writes `value` as four big-endian bytes, signed; an error when the packet has no room for them.");
    c.Method<&Packet::WriteUInt>("WriteUInt")
        .Doc("value",
             "Writes `value` as four big-endian bytes, unsigned; an error when the packet has no room for them.");
    c.Method<&Packet::WriteString>("WriteString")
        .Doc("text",
             "Writes the count of `text`'s UTF-8 bytes in two bytes, then the bytes, broken sequences mended to "
             "U+FFFD; too long a text is an error.");
    c.Method<&Packet::WriteBytes>("WriteBytes")
        .Doc("bytes", "Writes `bytes` as they are, without a count; nothing on a packet for reading.");
    c.Method<&Packet::WriteBlock>("WriteBlock")
        .Doc("bytes", "Writes the count of `bytes` in four bytes, then the bytes, for `ReadBlock`.");
    c.Method<&Packet::Finish>("Finish").Doc(
        "Puts the length (type and payload) and the type in front of what has been written; `BrakNet.Send` does it "
        "itself.");
    c.Method<&Packet::ToString>("ToString")
        .Doc("Every byte of the array in hexadecimal, each followed by a comma: `0,ff,`.");
    c.Method<&Packet::Equals>("Equals").Doc(
        "other", "True if `other` has the same type and payload, whether either is for reading or writing.");
}
VORPEL_REGISTER(Packet);

Packet::Packet(int packetType)
    : size(typeBytes),
      type(packetType),
      storing(true),
      data(std::make_shared<Bytes>(BufferSize)),
      offset(headerBytes) {}

void Packet::Set(int packetSize, ByteView buffer, int start) {
    const ByteView rest = Behind(buffer, start);
    if (start < 0 || packetSize < 0 || std::ssize(rest) < std::max(packetSize, typeBytes)) {
        throw Error("A packet of {} bytes at {} lies outside a buffer of {}", packetSize, start, buffer.size());
    }
    size = packetSize;
    type = LoadBigEndian<std::int32_t>(rest.data());
    data = std::make_shared<Bytes>(rest.begin(), rest.begin() + packetSize);
    offset = typeBytes;
}

ByteView Packet::Unread() const {
    return Behind(*data, offset);
}

template <class T>
T Packet::Read(T pastTheEnd) {
    const ByteView field = Unread();
    if (field.size() < sizeof(T)) return pastTheEnd;
    offset += sizeof(T);
    return LoadBigEndian<T>(field.data());
}

int Packet::ReadChar() {
    return Read<std::uint8_t>('0');
}

int Packet::ReadByte() {
    return Read<std::uint8_t>();
}

int Packet::ReadShort() {
    return Read<std::int16_t>();
}

int Packet::ReadUShort() {
    return Read<std::uint16_t>();
}

std::int32_t Packet::ReadInt() {
    return Read<std::int32_t>();
}

std::uint32_t Packet::ReadUInt() {
    return Read<std::uint32_t>();
}

std::string Packet::ReadString() {
    const size_t count = ReadUShort();
    const ByteView text = Unread();
    if (text.size() < count) return {};
    offset += count;
    return RepairUtf8(AsText(text.first(count)));
}

SharedBytes Packet::ReadBytes(int len) {
    const ByteView bytes = Unread();
    if (len < 0 || std::ssize(bytes) < len) return nullptr;
    offset += len;
    return std::make_shared<Bytes>(bytes.begin(), bytes.begin() + len);
}

SharedBytes Packet::ReadBlock() {
    return Unread().empty() ? nullptr : ReadBytes(ReadInt());
}

template <class T>
void Packet::Write(T value) {
    std::array<std::uint8_t, sizeof(T)> field;
    StoreBigEndian(field.data(), value);
    WriteBytes(field);
}

void Packet::WriteChar(int value) {
    Write(static_cast<std::uint8_t>(value));
}

void Packet::WriteByte(int value) {
    Write(static_cast<std::uint8_t>(value));
}

void Packet::WriteShort(int value) {
    Write(static_cast<std::uint16_t>(value));
}

void Packet::WriteUShort(int value) {
    Write(static_cast<std::uint16_t>(value));
}

void Packet::WriteInt(std::int32_t value) {
    Write(value);
}

void Packet::WriteUInt(std::uint32_t value) {
    Write(value);
}

void Packet::WriteString(std::string_view text) {
    if (!storing) return;
    const std::string utf8 = RepairUtf8(text);
    if (!std::in_range<std::uint16_t>(utf8.size())) ThrowOverflow(utf8.size());
    Write(static_cast<std::uint16_t>(utf8.size()));
    WriteBytes(AsBytes(utf8));
}

void Packet::WriteBytes(ByteView bytes) {
    if (!storing || bytes.empty()) return;
    if (bytes.size() > Unread().size()) ThrowOverflow(bytes.size());
    std::ranges::copy(bytes, data->begin() + offset);
    offset += bytes.size();
    size += static_cast<int>(bytes.size());
}

void Packet::WriteBlock(ByteView bytes) {
    Write(static_cast<std::uint32_t>(bytes.size()));
    WriteBytes(bytes);
}

void Packet::Finish() {
    if (!storing) return;
    if (data->size() < headerBytes) ThrowOverflow(headerBytes - data->size());
    StoreBigEndian(data->data(), size);
    StoreBigEndian(data->data() + lengthBytes, type);
}

ByteView Packet::Frame() {
    // `Set` leaves a packet for writing without the room for its length.
    if (!storing || lengthBytes + size > std::ssize(*data)) throw Error("Only a packet for writing can be sent");
    Finish();
    return ByteView(*data).first(lengthBytes + size);
}

std::string Packet::ToString() const {
    std::string text;
    for (const unsigned byte : *data) fmt::format_to(std::back_inserter(text), "{:x},", byte);
    return text;
}

ByteView Packet::Payload() const {
    const size_t typeStart = std::ssize(*data) > size ? lengthBytes : 0;
    const ByteView body = Behind(*data, typeStart);
    return Behind(body.first(std::min<size_t>(size, body.size())), typeBytes);
}

bool Packet::Equals(const Packet& other) const {
    return size == other.size && type == other.type && std::ranges::equal(Payload(), other.Payload());
}

} // namespace vorpel
