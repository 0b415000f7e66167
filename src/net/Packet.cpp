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
    c.Constructor<>();
    c.Constructor<int>();
    c.Constant("BufferSize", BufferSize);
    c.Property<&Packet::Size>("Size");
    c.Property<&Packet::Type>("Type");
    c.Property<&Packet::Storing>("Storing");
    c.Method<&Packet::SetType>("SetType");
    c.Method<&Packet::GetBytes>("GetBytes");
    c.Method<&Packet::Set>("Set");
    c.Method<&Packet::ReadChar>("ReadChar");
    c.Method<&Packet::ReadByte>("ReadByte");
    c.Method<&Packet::ReadShort>("ReadShort");
    c.Method<&Packet::ReadUShort>("ReadUShort");
    c.Method<&Packet::ReadInt>("ReadInt");
    c.Method<&Packet::ReadUInt>("ReadUInt");
    c.Method<&Packet::ReadString>("ReadString");
    c.Method<&Packet::ReadBytes>("ReadBytes");
    c.Method<&Packet::ReadBlock>("ReadBlock");
    c.Method<&Packet::WriteChar>("WriteChar");
    c.Method<&Packet::WriteByte>("WriteByte");
    c.Method<&Packet::WriteShort>("WriteShort");
    c.Method<&Packet::WriteUShort>("WriteUShort");
    c.Method<&Packet::WriteInt>("WriteInt");
    c.Method<&Packet::WriteUInt>("WriteUInt");
    c.Method<&Packet::WriteString>("WriteString");
    c.Method<&Packet::WriteBytes>("WriteBytes");
    c.Method<&Packet::WriteBlock>("WriteBlock");
    c.Method<&Packet::Finish>("Finish");
    c.Method<&Packet::ToString>("ToString");
    c.Method<&Packet::Equals>("Equals");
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
