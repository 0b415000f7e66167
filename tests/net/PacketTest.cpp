/*
 * Tests Packet through the functions that scripts call. `written` makes a packet for writing,
 * `received` one for reading, and `show` joins the results of several calls into a single text.
 * Most tests run a table of short scripts and compare bytes, values or error texts. Several also
 * check what a failed call leaves behind, since a script may go on using the packet.
 */
#include "net/Packet.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

class Packets : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A received packet has type 7. The dots around it lie outside the packet: offset 2 skips
        // the first two, and the size stops before the last two, so a read past either end would
        // show them.
        Run(R"(
            function received(payload)
                local packet = Packet()
                packet:Set(4 + #payload, Engine.Bytes('..\0\0\0\7' .. payload .. '..'), 2)
                return packet
            end
            function written(type, text)
                local packet = Packet(type)
                packet:WriteString(text)
                return packet
            end
            function show(...)
                local shown = {}
                for i = 1, select('#', ...) do
                    local value = select(i, ...)
                    shown[i] = type(value) == 'userdata' and '<' .. value:ToString() .. '>' or tostring(value)
                end
                return table.concat(shown, ' ')
            end)");
    }

    std::string Show(const std::string& values) { return Eval<std::string>("show(" + values + ")"); }
};

TEST_F(Packets, WriteBigEndianFieldsBehindLengthAndType) {
    // In the first case the type takes 4 bytes, the int 4, the string's length 2 and its text 2,
    // which gives the length 0c. Numbers too wide for a field keep their low bytes, so 0x141
    // becomes 41. A broken UTF-8 byte is written as U+FFFD, efbfbd.
    const std::pair<std::string, std::string> cases[] = {
        {"p:WriteInt(1) p:WriteString('ab')", "0000000c 00000005 0000000100026162"},
        {"p:WriteChar(0x141) p:WriteByte(-1)", "00000006 00000005 41ff"},
        {"p:WriteShort(-2) p:WriteUShort(0x1FFFE)", "00000008 00000005 fffefffe"},
        {"p:WriteInt(-2) p:WriteUInt(0xFFFFFFFE)", "0000000c 00000005 fffffffefffffffe"},
        {"p:WriteString('') p:WriteString('é\\255')", "0000000d 00000005 00000005c3a9efbfbd"},
        {"p:WriteBytes(Engine.Bytes('a')) p:WriteBlock(Engine.Bytes('b'))", "0000000a 00000005 610000000162"},
        {"p:Finish() p:SetType(-1) p:WriteByte(1)", "00000005 ffffffff 01"},
    };
    for (auto [script, frame] : cases) {
        Run("p = Packet(5) " + script + " p:Finish()");
        const auto bytes = Eval<Bytes>("p:GetBytes()");
        // GetBytes gives the whole buffer, so the frame has to be cut out: Size plus the four
        // bytes of the length field.
        ASSERT_EQ(bytes.size(), 4096u);
        std::erase(frame, ' ');
        EXPECT_EQ(fmt::format("{:02x}", fmt::join(ByteView(bytes).first(Eval<int>("p.Size") + 4), "")), frame);
    }
}

TEST_F(Packets, ReadTheirFieldsAndNeverFailPastTheEnd) {
    // A read past the end gives a default, which is 48, the character 0, for ReadChar. A number
    // that does not fit consumes nothing: with two bytes left ReadInt gives 0 and ReadShort still
    // reads 9. A string whose text is cut short has used up its length, so the next read gives the
    // `a`, 97. Writing to a received packet changes nothing.
    const char* cases[][3] = {
        {"", "p.Type, p.Size, p.Storing, Packet.BufferSize", "7 4 false 4096"},
        {R"(\255\254\255\254\255\200)", "p:ReadUShort(), p:ReadShort(), p:ReadByte(), p:ReadChar()",
         "65534 -2 255 200"},
        {R"(\255\255\255\254\255\255\255\254)", "p:ReadUInt(), p:ReadInt()", "4294967294 -2"},
        {R"(\0\2ab\0\0\0\1\255)", "p:ReadString(), p:ReadString(), p:ReadString()", "ab  \uFFFD"},
        {R"(\0\0\0\2abc)", "p:ReadBlock(), p:ReadBytes(1), p:ReadBytes(0)", "<ab> <c> <>"},
        {"", "p:ReadChar(), p:ReadByte(), p:ReadShort(), p:ReadUInt(), p:ReadBlock(), #p:ReadString()",
         "48 0 0 0 nil 0"},
        {R"(\0\9)", "p:ReadInt(), p:ReadBytes(3), p:ReadBytes(-1), p:ReadShort()", "0 nil nil 9"},
        {R"(\0\2a)", "#p:ReadString(), p:ReadByte()", "0 97"},
        {R"(\255\255\255\255a)", "p:ReadBlock(), p:ReadByte()", "nil 97"},
        {R"(\1\2)", "p:ReadBlock(), p:ReadByte()", "<> 1"},
        {R"(\171)", "p:WriteInt(1) or p:Finish() or p:ToString()", "0,0,0,7,ab,"},
    };
    for (const auto& [payload, reads, expected] : cases) {
        Run(fmt::format("p = received('{}')", payload));
        EXPECT_EQ(Show(reads), expected) << reads;
    }
}

TEST_F(Packets, FailAWriteThatDoesNotFit) {
    // The longest string that fits: 4096 bytes less 4 for the length, 4 for the type and 2 for the
    // string's own length.
    EXPECT_EQ(Show("written(1, ('x'):rep(4086)).Size"), "4092");
    // The number is the size after the failure. A string one byte too long has already written its
    // 2-byte length, so 4 becomes 6. One over 65535 bytes fails before that, counted in bytes:
    // 32769 times `é` makes 65538. In the last case three bytes are free, and the int writes none
    // of its four.
    const std::pair<const char*, int> cases[] = {
        {"p:WriteString(('x'):rep(4087))", 6},
        {"p:WriteString(('x'):rep(65536))", 4},
        {"p:WriteString(('é'):rep(32769))", 4},
        {"p:WriteBlock(p:GetBytes())", 8},
        {"p:WriteBytes(Engine.Bytes(('x'):rep(4085))) p:WriteInt(1)", 4089},
    };
    for (const auto& [script, size] : cases) {
        EXPECT_THAT(ErrorOf(std::string("p = Packet(1) ") + script), HasSubstr("overflow")) << script;
        EXPECT_EQ(Eval<int>("p.Size"), size) << script;
    }
    for (const std::string write : {"WriteString", "WriteBytes", "WriteBlock"}) {
        EXPECT_THAT(ErrorOf("Packet(1):" + write + "(nil)"), HasSubstr(write));
    }
}

TEST_F(Packets, RefuseToBeSetFromOutsideTheBuffer) {
    Run("p = received('a') eight = Engine.Bytes('12345678')");
    // The arguments are size, bytes and offset. Size 5 at offset 4 would end at 9 of 8 bytes, and
    // the last pair would overflow an int if added.
    for (const std::string arguments :
         {"9, eight, 0", "5, eight, 4", "-1, eight, 0", "4, eight, -1", "0, eight, 5", "2^31 - 1, eight, 2^31 - 1"}) {
        EXPECT_THAT(ErrorOf("p:Set(" + arguments + ")"), HasSubstr("outside")) << arguments;
    }
    // A refused Set leaves type, size and reading position as they were.
    EXPECT_EQ(Show("p.Type, p.Size, p:ReadByte()"), "7 5 97");
}

TEST_F(Packets, AreEqualOnlyToTheLastByteOfThePayload) {
    // A written packet equals a received one with the same type and payload, here the string
    // length 0 1 followed by `a`.
    const std::pair<const char*, bool> cases[] = {
        {"written(1, 'abcd'):Equals(written(1, 'abcd'))", true},
        {"written(1, 'abcd'):Equals(written(1, 'abcX'))", false},
        {"written(1, 'abcd'):Equals(written(2, 'abcd'))", false},
        {"written(7, 'a'):Equals(received('\\0\\1a'))", true},
        {"received('ab'):Equals(received('aX'))", false},
        {"Packet():Equals(Packet())", true},
    };
    for (const auto& [comparison, expected] : cases) EXPECT_EQ(Eval<bool>(comparison), expected) << comparison;
}

} // namespace
} // namespace vorpel
