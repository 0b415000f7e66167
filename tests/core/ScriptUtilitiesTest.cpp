/*
 * Calls the utility classes from Lua and compares the results with fixed texts, covering hex and
 * hashes, ciphers, seeded numbers, curves and JSON. The fixture's two helpers run lists of
 * expressions, one for results and one for errors, while longer tests first set up Lua globals
 * that later expressions use. The JSON tests go from round trips to limits, error reasons and a
 * table of grammar cases, which is also put to the C++ parser.
 */
#include "engine/base/Json.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

struct ScriptUtilities : EngineTest {
    // Wrapping each expression in tostring lets numbers, booleans and strings share one list, and
    // a failing row prints its expression.
    void ExpectTexts(std::initializer_list<std::pair<const char*, std::string>> cases) {
        for (const auto& [expression, text] : cases) {
            EXPECT_EQ(Eval<std::string>(fmt::format("tostring({})", expression)), text) << expression;
        }
    }

    // The error must name the function as the call spells it: the part before the first bracket,
    // such as "VorpelALG.DecodeHexString", has to occur in the message. Calls through a short Lua
    // alias would therefore not match.
    void ExpectErrors(std::initializer_list<std::string> calls) {
        for (const auto& call : calls) EXPECT_THAT(ErrorOf(call), HasSubstr(call.substr(0, call.find('(')))) << call;
    }
};

TEST_F(ScriptUtilities, HexNamesAndHashesCountUtf16Units) {
    // Each UTF-16 unit is written with at least two digits but is not padded to four: the example
    // splits into 61, 0a, 4e2d, 100, d83d and de00. Decoding takes two digits per character, so E9
    // becomes é. MD5 sees a question mark for each character outside ASCII; the two marks are
    // joined in Lua because two of them before a quote form a trigraph in C++ before C++17.
    ExpectTexts({
        {"VorpelALG.EncodeHexString('a\\n中Ā😀')", "610a4e2d100d83dde00"},
        {"VorpelALG.DecodeHexString('6162E9')", "abé"},
        {"GUtility.HashString('')", "18652613"},
        {"GUtility.HashString('a')", "1678518572"},
        {"GUtility.Md5Sum('abc')", "900150983cd24fb0d6963f7d28e17f72"},
        {"GUtility.Md5Sum('aé中') == CryptographHelper.Md5String('a?' .. '?')", "true"},
    });
    // The first text has an odd number of digits, the second a letter that is no hex digit.
    ExpectErrors({"VorpelALG.DecodeHexString('616')", "VorpelALG.DecodeHexString('6g')"});
}

TEST_F(ScriptUtilities, TheXorCipherTakesTextOrChangesBytesInPlace) {
    // The key é is the two UTF-8 bytes C3 A9, repeated over the data: FF xor C3 is 3C, and FF xor
    // A9 is 56, which read as "<V<V". The call changes the array itself and also returns a text,
    // in which two digits are left open by the pattern below.
    Run(R"(data = Engine.Bytes('\255\255\255\255'); signed = CustomCryptograph.EncryptBytes(data, 'é'))");
    EXPECT_THAT(Eval<std::string>("signed"), testing::MatchesRegex("020[0-9][0-9]PFY8Vg=="));
    EXPECT_EQ(Eval<std::string>("data:ToString()"), "<V<V");
    // Applying the same key again undoes the xor, so the array is back at its four bytes of 255.
    Run("CustomCryptograph.Decrypt(data, 'é')");
    EXPECT_EQ(Eval<Bytes>("data"), Bytes(4, 255));
    // The key of a space and an exclamation mark repeats as 20, 21, 20 in hex, turning 61, 62, 63
    // into 41, 43, 43. The Base64 of those three bytes is the expected text.
    ExpectTexts({
        {"CustomCryptograph.Encrypt('abc', ' !')", "QUND"},
        {"CustomCryptograph.DecryptLua(CustomCryptograph.EncryptLua('中文', 'key'), 'key')", "中文"},
    });
    ExpectErrors({"CustomCryptograph.Encrypt('', '')", "CustomCryptograph.Decrypt('*', 'key')"});
}

TEST_F(ScriptUtilities, CryptographHelperSpeaksStandardAes) {
    // Both files have four bytes, so only a comparison of their contents can tell them apart.
    SetGlobal("file", folder.Write("a", "same"));
    SetGlobal("other", folder.Write("b", "sane"));
    // Key and initial vector have 16 bytes each. The message fills exactly one AES block, and its
    // encrypted form still has 32 bytes because padding adds a whole block, which decryption has
    // to take off again.
    Run(R"(C, B = CryptographHelper, Engine.Bytes
           key, iv = B('0123456789abcdef'), B('fedcba9876543210')
           secret = C.Encrypt(B('sixteen letters!'), key, iv))");
    // The second argument of CrypfString leaves no trace in the result, which is the plain Base64
    // of the first. CompareFile takes a path or bytes on the left, and a missing file equals
    // nothing, neither itself nor an empty array.
    ExpectTexts({
        {"C.Base64ToString(secret)", "8ojpjnd8wsmKTjW9TZgh6KLPUkE6UXKRPHUQm3B/W5M="},
        {"C.Decrypt(secret, key, iv):ToString()", "sixteen letters!"},
        {"C.CrypfString('foo', 'any')", "Zm9v"},
        {"C.CompareFile(file, file) and C.CompareFile(B('same'), file)", "true"},
        {"C.CompareFile(file, other) or C.CompareFile('none', 'none') or C.CompareFile(B(''), 'none')", "false"},
    });
    // The full class name is needed here instead of the alias C, since the helper looks for it in
    // the message. Decrypting with the wrong key must raise an error instead of returning garbled
    // bytes.
    ExpectErrors({"CryptographHelper.Decrypt(secret, iv, iv)", "CryptographHelper.Encrypt(secret, key, B('short'))"});
}

TEST_F(ScriptUtilities, TheSeededSequenceKeepsItsSign) {
    // The first argument is the seed and the second the count, so (1, 2) gives two numbers. A
    // negative seed may give a negative number, which must not be wrapped or made positive. Counts
    // below zero or absurdly large are refused.
    ExpectTexts({
        {"table.concat(MyRandom.linit_random(1, 2), ' ')", "32422 45287"},
        {"MyRandom.linit_random(-1, 1)[1]", "-7732"},
    });
    ExpectErrors({"MyRandom.linit_random(1, -1)", "MyRandom.linit_random(1, 2000000000)"});
}

TEST_F(ScriptUtilities, AGroupOfCurvesSharesItsTimeByLength) {
    // The middle curve starts and ends at the same point and does not stay in the group. Calling
    // CalLenth twice shows that the total is worked out afresh: it stays 3 + 1 = 4 instead of
    // growing to 8.
    Run(R"(V = Engine.Vector3
           group = BezierGroup()
           group:AddBezier(Bezier(V(0, 0, 0), V(3, 0, 0)))
           group:AddBezier(Bezier(V(3, 0, 0), V(3, 0, 0)))
           group:AddBezier(Bezier(V(3, 0, 0), V(3, 1, 0)))
           group:CalLenth(); group:CalLenth()
           arc = Bezier(V(0, 0, 0), V(1, 2, 0), V(2, 0, 0)); arc:CalLenth())");
    ExpectTexts({{"#group.beziers", "2"}, {"group.length", "4"}});
    // Half of the length 4 is 2, which lies on the first curve at x = 2. Were time shared equally
    // between the curves, 0.5 would fall on their joint at x = 3.
    EXPECT_THAT(Eval<Vector3>("group:GetPointAtTime(0.5)"), Near(Vector3(2, 0, 0)));
    EXPECT_THAT(Eval<Vector3>("group:GetPointAtTime(1)"), Near(Vector3(3, 1, 0)));
    // At 0.9 the distance is 3.6, past the first curve's 3, so the direction is that of the
    // second, straight up.
    EXPECT_THAT(Eval<Vector3>("group:GetDir(0.9)"), Near(axis::up));
    EXPECT_THAT(Eval<Vector3>("arc:GetPointAtTime(0.5)"), Near(Vector3(1, 1, 0)));
    // At its very end a curve has no way left to go, and the direction is exactly zero, not a unit
    // vector.
    EXPECT_EQ(Eval<Vector3>("arc:GetDir(1)"), Vector3(0));
    // The arc is the parabola y = 2x - x² from 0 to 2, whose length is sqrt(5) + asinh(2) / 2,
    // about 2.9579. The tolerance leaves room for a length summed from short steps.
    EXPECT_NEAR(Eval<float>("arc.length"), 2.9579, 1e-3);
    EXPECT_THAT(ErrorOf("BezierGroup():GetDir(0)"), HasSubstr("no segments"));
    EXPECT_THAT(ErrorOf("group:AddBezier(nil)"), HasSubstr("nil"));
}

TEST_F(ScriptUtilities, JsonKeepsNumbersAndTellsListsFromObjects) {
    Run("function again(text) return LuaJson.encode(LuaJson.decode(text)) end");
    // Whole numbers lose their fraction and minus zero its sign, and an empty table is written as
    // a list, since Lua cannot tell it from an empty object. A null leaves a gap, so [null, 5]
    // holds only key 2 and comes back as an object. Keys 1 to n make a list in whatever order they
    // were set, while any other key turns the whole table into an object with its numbers as
    // names. Bytes that are not UTF-8 become U+FFFD.
    ExpectTexts({
        {R"(again('[1, 2.5, "x\\n中", true, 3.0, -0.0, 0.1, {}, {"a.b": 1}]'))",
         R"([1,2.5,"x\n中",true,3,0,0.1,[],{"a.b":1}])"},
        {"again('[10000000000, -9007199254740992, 100000000000000000000]')", "[10000000000,-9007199254740992,1e+20]"},
        {"again('[null, 5]')", R"({"2":5})"},
        {"LuaJson.encode({[3] = 'c', [1] = 'a', [2] = 'b'})", R"(["a","b","c"])"},
        {"LuaJson.encode({'a', [1.5] = 'b'})", R"({"1":"a","1.5":"b"})"},
        {"LuaJson.encode({'\\255\\0'})", "[\"\uFFFD\\u0000\"]"},
        {"LuaJson.ParseTable({{5}})[1][1] + LuaJson.ParseValue(2^40)", "1099511627781"},
    });
}

TEST_F(ScriptUtilities, JsonGivesNilForWhatItCannotHold) {
    Run(R"(function text(depth) return ('['):rep(depth) .. (']'):rep(depth) end
           deepest = LuaJson.decode(text(1000))
           cycle = {}; cycle.self = cycle)");
    // A depth of 1000 is still accepted both ways; the cases below go one level beyond it in each
    // direction.
    EXPECT_TRUE(Eval<bool>("LuaJson.encode(deepest) == text(1000)"));
    // Very deep text and a table that holds itself must also end in nil, not in an exhausted
    // stack. Infinity, NaN, functions and tables used as keys have no form in JSON.
    for (const char* call : {"decode('5')", "decode('null')", "decode('[1,')", "decode('')", "decode(text(1001))",
                             "decode(text(100000))", "encode({deepest})", "encode(cycle)", "encode({1/0})",
                             "encode({0/0})", "encode({print})", "encode({[{}] = 1})"}) {
        EXPECT_TRUE(Eval<bool>(fmt::format("LuaJson.{} == nil", call))) << call;
    }
    // A wrong type of argument raises an error instead of giving nil, and ParseTable raises one
    // for the same cycle that encode answers with nil.
    ExpectErrors({"LuaJson.ParseTable(cycle)", "LuaJson.encode('text')", "LuaJson.decode({})"});
}

// A long document shares the strings of names and texts that come again, so the same document is read whole.
TEST_F(ScriptUtilities, JsonReadsALongDocumentOfRepeatedNamesAndTexts) {
    // The comparison goes both ways, because walking only the first table would miss names that
    // the second has in addition. Each unit uses all 21 texts as names and, shifted by its index,
    // as values: in unit 1 the first name holds the third text, "ab". Pairs such as
    // "abcdefgh-one-stuvwxyz" and "abcdefgh-two-stuvwxyz" would be mixed up by a lookup that
    // compared only the length and the ends.
    Run(R"(
        function same(a, b)
            if type(a) ~= 'table' or type(b) ~= 'table' then return a == b end
            for key, value in pairs(a) do if not same(value, b[key]) then return false end end
            for key in pairs(b) do if a[key] == nil then return false end end
            return true
        end
        -- Texts of every length up to past the shared ones, and pairs of one length that differ between equal ends.
        local texts = {'', 'a', 'ab', 'id', 'abc', 'kind', 'seven_7', 'eight_88', 'sixteen_chars_16',
                       'a-c', 'a+c', 'ab-de', 'ab+de', 'abc-xyz', 'abc+xyz', 'abcdefg-hijklmno', 'abcdefg+hijklmno',
                       'abcdefgh-one-stuvwxyz', 'abcdefgh-two-stuvwxyz', ('k'):rep(32), ('k'):rep(33)}
        units = {}
        for i = 1, 400 do
            local unit = {n = i, half = i / 2, alive = i % 3 > 0, unique = 'unit ' .. i}
            for j, text in ipairs(texts) do unit[text] = texts[(i + j) % #texts + 1] end
            unit[texts[i % #texts + 1] .. i % 7] = 'abcdefgh-' .. i % 9 .. '-stuvwxyz'
            units[i] = unit
        end
        text = LuaJson.encode(units)
        deep = ('['):rep(1000) .. '"' .. ('x'):rep(3000) .. '"' .. (']'):rep(1000)
        function depth(value) return type(value) == 'table' and 1 + depth(value[1]) or 0 end)");
    // Makes sure that the text really is long, as the comparison below would otherwise say little
    // about long documents.
    ASSERT_GT(Eval<int>("#text"), 40000);
    EXPECT_TRUE(Eval<bool>("same(LuaJson.decode(text), units)"));
    EXPECT_EQ(Eval<int>("depth(LuaJson.decode(deep))"), 1000);
    // One more level passes the limit of 1000, and decode then returns two values, nil and the
    // reason.
    EXPECT_TRUE(Eval<bool>("select('#', LuaJson.decode('[' .. deep .. ']')) == 2"));
    EXPECT_TRUE(Eval<bool>("LuaJson.decode('[' .. deep .. ']') == nil"));
}

TEST_F(ScriptUtilities, JsonSaysWhyItGivesNilAndWhereTheTextBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {R"('{"a": [1,\n  2 3]}')", "invalid JSON in line 2, column 5: "},
        {"'[1,'", "invalid JSON in line 1, column 4: "},
        {R"('[\n' .. ('['):rep(1000) .. (']'):rep(1000) .. ']')",
         "invalid JSON in line 2, column 1000: nested more than 1000 levels deep"},
        {"'5'", "the JSON text holds no array or object"},
    };
    for (const auto& [text, reason] : cases) {
        Run(fmt::format("result, reason = LuaJson.decode({})", text));
        EXPECT_TRUE(Eval<bool>("result == nil")) << text;
        EXPECT_THAT(Eval<std::string>("reason"), HasSubstr(reason)) << text;
    }
    // On success there is no second value, not even a nil.
    EXPECT_TRUE(Eval<bool>("select('#', LuaJson.decode('[5]')) == 1"));
}

// The classes of text that a conformance suite for JSON tries, each with the verdict that RFC 8259 gives. A value is
// read alone by `Json::Parse` and inside an array by `LuaJson.decode`, which takes only an array or object. Where the
// standard leaves the choice to the reader, the row says what these readers choose. Broken UTF-8 is refused when read;
// only writing makes it whole.
TEST_F(ScriptUtilities, JsonTakesWhatTheStandardTakesAndRefusesTheRest) {
    using namespace std::string_literals;
    // The text is a std::string, so that the rows with the s suffix keep their zero bytes; a plain
    // literal would end at the first one.
    struct Case {
        std::string text;
        bool isJson;
    };
    const Case values[] = {
        // Numbers.
        {"0", true},
        {"-0", true},
        {"-12.5e+3", true},
        {"1E5", true},
        {"0.1e-5", true},
        {"01", false},
        {"-01", false},
        {"-", false},
        {"+1", false},
        {".5", false},
        {"1.", false},
        {"1e", false},
        {"1e+", false},
        {"0x10", false},
        {"NaN", false},
        {"Infinity", false},
        {"123456789012345678901234567890", true},
        {"1e-999", true},
        // The standard lets a reader limit the range of numbers: one beyond a double is refused.
        {"1e999", false},
        {"-1e999", false},
        // Strings: control characters must be escaped, U+007F need not be.
        {R"("\"\\\/\b\f\n\r\t\u0041\u00e9")", true},
        {"\"a\tb\"", false},
        {"\"a\nb\"", false},
        {"\"a\x1F\"", false},
        {"\"\x7F\"", true},
        {"\"a\0b\""s, false},
        {R"("\u0000")", true},
        {R"("\x41")", false},
        {R"("\')", false},
        {R"("\u12")", false},
        {R"("\u12g4")", false},
        {R"("\U0041")", false},
        {"'a'", false},
        {R"("a)", false},
        {R"("\uD834\uDD1E")", true},
        // A lone surrogate is left to the reader by the grammar; these readers refuse it, since it is no character.
        {R"("\uD800")", false},
        {R"("\uDC00")", false},
        {R"("\uD800\u0041")", false},
        // The text must be UTF-8: overlong forms, surrogates, truncated and stray bytes are refused.
        {"\"é中😀\xEF\xBF\xBF\"", true},
        {"\"\xC0\xAF\"", false},
        {"\"\xE0\x80\xAF\"", false},
        {"\"\xED\xA0\x80\"", false},
        {"\"\xE4\xB8\"", false},
        {"\"\xFF\"", false},
        {"\"\x80\"", false},
        {"\"\xF4\x90\x80\x80\"", false},
        // Literals.
        {"true", true},
        {"null", true},
        {"tru", false},
        {"True", false},
        {"nul", false},
        // Structure.
        {"[]", true},
        {"{}", true},
        {R"({"a":[1,{"b":null}],"a":2})", true},
        {"[1,]", false},
        {"[,1]", false},
        {"[1,,2]", false},
        {R"({"a":1,})", false},
        {R"({"a" 1})", false},
        {R"({"a":})", false},
        {"{a:1}", false},
        {"{1:1}", false},
        {R"({'a':1})", false},
        {"[1", false},
        {"{", false},
        {"[1]]", false},
        {"[1}", false},
        {"[1 2]", false},
    };
    // These rows are not tried inside brackets: an empty or blank text is no JSON, yet "[" and "]"
    // around it would make a valid empty list, and a byte-order mark is skipped only at the start.
    const Case documents[] = {
        {" \t\r\n[ 1 , 2 ] \t\r\n", true},
        {"\f[]", false},
        {"[]\v", false},
        {"\xC2\xA0[]", false},
        {"", false},
        {" ", false},
        {"[] []", false},
        {"[]x", false},
        {"/**/[]", false},
        {"[]\0"s, false},
        {"\0[]"s, false},
        // A reader may skip a byte-order mark, and these do.
        {"\xEF\xBB\xBF[]", true},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[]", false},
        // Each reader limits the depth, as the standard lets it.
        {std::string(256, '[') + std::string(256, ']'), true},
        {std::string(257, '[') + std::string(257, ']'), false},
    };
    // Scripts take only an array or object, and nest up to 1,000 levels.
    const Case scriptDocuments[] = {
        {" \t\r\n[ 1 , 2 ] \t\r\n", true},
        {"\f[]", false},
        {"[]\0"s, false},
        {"\xEF\xBB\xBF[]", true},
        {"5", false},
        {R"("a")", false},
        {"null", false},
        {std::string(1000, '[') + std::string(1000, ']'), true},
        {std::string(1001, '[') + std::string(1001, ']'), false},
    };
    // Only the engine's Error counts as a refusal; another exception would leave the lambda and
    // fail the test.
    const auto readsAsJson = [](const std::string& text) {
        try {
            Json::Parse(text);
            return true;
        } catch (const Error&) {
            return false;
        }
    };
    // The text goes in as a global instead of being pasted into Lua source, so quotes,
    // backslashes, line breaks and zero bytes reach the reader unchanged.
    const auto readsInScripts = [this](const std::string& text) {
        SetGlobal("text", text);
        return Eval<bool>("LuaJson.decode(text) ~= nil");
    };
    for (const auto& [text, isJson] : values) {
        EXPECT_EQ(readsAsJson(text), isJson) << text;
        EXPECT_EQ(readsInScripts("[" + text + "]"), isJson) << text;
    }
    for (const auto& [text, isJson] : documents) EXPECT_EQ(readsAsJson(text), isJson) << text;
    for (const auto& [text, isJson] : scriptDocuments) EXPECT_EQ(readsInScripts(text), isJson) << text;
}

TEST_F(ScriptUtilities, UnescapesAsARegularExpressionDoes) {
    // The long brackets keep Lua from reading the escapes itself. Both \x41 and the octal \101
    // give A, \cI gives a tab, and the two surrogates join into one character. Refused are an
    // unknown letter, too few hex digits and a backslash at the end.
    ExpectTexts({{R"(LuaJson.UnEscape([[a\n\\\.\x41\101\cI\u4e2d\ud83d\ude00é]]))", "a\n\\.AA\t中😀é"}});
    ExpectErrors({R"(LuaJson.UnEscape('\\q'))", R"(LuaJson.UnEscape('\\u12'))", R"(LuaJson.UnEscape('a\\'))"});
}

} // namespace
} // namespace vorpel
