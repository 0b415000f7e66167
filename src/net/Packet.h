#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/object/Object.h"

namespace vorpel {

/// One message of the server link or the script console, as a type and a run of big-endian fields.
///
/// A packet made with a type is for writing, and holds a whole frame: length, type, payload. One made empty is for
/// reading, and `Set` fills it with a frame less its length. A write that does not fit throws. A read never does:
/// past the end it gives zero or nothing.
class Packet : public Record {
public:
    static void Describe(Class<Packet, Record>& c);

    static constexpr int BufferSize = 4096;
    static constexpr int lengthBytes = 4;
    static constexpr int typeBytes = 4;

    /// The most UTF-8 bytes of a string that is a packet's only field.
    static constexpr size_t longestString = BufferSize - lengthBytes - typeBytes - sizeof(std::uint16_t);

    Packet() = default;
    explicit Packet(int packetType);
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    /// Takes a copy of the `packetSize` bytes at `start`, of which the first four are the type.
    void Set(int packetSize, ByteView buffer, int start);

    /// The bytes of type and payload.
    int Size() const { return size; }
    int Type() const { return type; }
    bool Storing() const { return storing; }
    void SetType(int newType) { type = newType; }

    /// The packet's own array, however little of it is used.
    SharedBytes GetBytes() const { return data; }

    /// Past the end this gives the digit '0', unlike `ReadByte`.
    int ReadChar();
    int ReadByte();
    int ReadShort();
    int ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    std::string ReadString();
    SharedBytes ReadBytes(int len);
    SharedBytes ReadBlock();

    // Each keeps as many of the low bits as its field has.
    void WriteChar(int value);
    void WriteByte(int value);
    void WriteShort(int value);
    void WriteUShort(int value);
    void WriteInt(std::int32_t value);
    void WriteUInt(std::uint32_t value);
    void WriteString(std::string_view text);
    void WriteBytes(ByteView bytes);
    void WriteBlock(ByteView bytes);

    /// Puts length and type in front of what has been written so far.
    void Finish();

    /// Finishes the packet and gives the bytes to send. Throws unless it is a packet for writing.
    ByteView Frame();

    /// Every byte of the array, as "0,ff,".
    std::string ToString() const;

    /// Whether both have the same type and payload.
    bool Equals(const Packet& other) const;

private:
    template <class T>
    T Read(T pastTheEnd = 0);
    template <class T>
    void Write(T value);

    ByteView Unread() const;
    ByteView Payload() const;

    int size = 0;
    int type = 0;
    bool storing = false;
    SharedBytes data = std::make_shared<Bytes>();
    size_t offset = 0;
};

} // namespace vorpel
