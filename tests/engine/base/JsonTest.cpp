#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/base/JsonReader.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

using namespace testing;

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    const std::string text = R"({"z":[1,-2.5,9007199254740993,true,null],"a":{"é":"\"\\\n\u0001"},"e":[],"o":{}})";
    EXPECT_EQ(Json::Parse(text).Write(), text);
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF" + Json::Parse(text).WriteIndented()), Json::Parse(text));
}

TEST(Json, ReadsWholeNumbersBeyond64Bits) {
    EXPECT_EQ(Json::Parse(R"(["\"100000000000000000000", -100000000000000000000])"),
              Json(Json::Array{"\"100000000000000000000", -1e20}));
}

// Strings are scanned a word at a time, and long ones a piece of 4 KiB at a time, so each kind of byte is tried at
// each place in a word, past its end, and at the end of a piece.
TEST(Json, WritesEachByteOfAStringAsItselfOrItsEscape) {
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {"\"", R"(\")"},
        {"\\", R"(\\)"},
        {"\b\f\n\r\t", R"(\b\f\n\r\t)"},
        {{"\0\x01\x1F", 3}, R"(\u0000\u0001\u001f)"},
        {"\x7F /", "\x7F /"},
        {"é中😀", "é中😀"},
        {"\xFF", "\uFFFD"},
        {"\xE4\xB8", "\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    std::vector<size_t> placings(18);
    std::iota(placings.begin(), placings.end(), 0);
    for (size_t before = 4090; before < 4100; ++before) placings.push_back(before);
    for (const auto& [kind, written] : kinds) {
        for (const size_t before : placings) {
            const std::string string =
                std::string(before, 'a') + std::string(kind) + "b\"" + std::string(before % 9, 'c');
            JsonText text;
            text.Append('[');
            AppendJsonString(text, string);
            EXPECT_EQ(text.View(),
                      fmt::format(R"(["{}{}b\"{}")", std::string(before, 'a'), written, std::string(before % 9, 'c')))
                << before << ' ' << written;
        }
    }
}

TEST(Json, FindsATextOfTheOutermostObjectWithoutAWalk) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"({"a": [1, {"class": "inner"}], "b": {"class": "x"}, "n": -2.5, "w": 7, "t": true, "class": "Outer"})",
         "Outer"},
        {R"({"class": 5})", std::nullopt},
        {R"({"classes": "x", "m": null})", std::nullopt},
        {R"([{"class": "x"}])", std::nullopt},
        {R"("class")", std::nullopt},
    };
    for (const auto& [document, found] : cases) {
        const JsonReader reader(document);
        const auto text = reader.TopLevelText("class");
        EXPECT_EQ(text ? std::optional<std::string>(*text) : std::nullopt, found) << document;
    }
}

TEST(Json, IndentsForPeople) {
    const Json json = Json::Object{{"at", Json::Array{1, 0.1f}}, {"names", Json::Array{"a\xFF"}}};
    EXPECT_EQ(json.WriteIndented(), "{\n  \"at\": [1, 0.1],\n  \"names\": [\n    \"a\uFFFD\"\n  ]\n}\n");
    EXPECT_THROW(Json(HUGE_VAL).Write(), Error);
}

TEST(Json, SaysWhatIsWrong) {
    const Json json = Json::Parse(R"({"big": 3000000000, "half": 0.5, "names": ["a", 1], "none": null})");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Json::Parse(""); }, "invalid JSON"},
        {[] { Json::Parse(std::string_view()); }, "invalid JSON"},
        {[] { Json::Parse("[1] x"); }, "invalid JSON"},
        {[] { Json::Parse(Json::Parse("[1,2]").Write().substr(0, 4)); }, "invalid JSON"},
        {[] { Json::Parse(std::string(9000, '[') + std::string(9000, ']')); }, "invalid JSON"},
        {[&] { json.Get<int>("gone"); }, "\"gone\" is missing"},
        {[&] { json.Get<int>("big"); }, "\"big\": 3000000000 is out of range"},
        {[&] { json.Get("half", 1); }, "\"half\": expected a whole number, found 0.5"},
        {[&] { json.Get<std::vector<std::string>>("names"); }, "\"names\": expected text, found a number"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<Error>(HasSubstr(message)));
    EXPECT_EQ(json.Get<std::uint32_t>("big"), 3000000000);
    EXPECT_EQ(json.Get("none", 7), 7);
    // The parser's buffer still holds the end of the text before.
    EXPECT_EQ(Json::Parse(Json::Parse("12345").Write().substr(1)), Json(2345));
}

// Lines and columns count from 1, and a column counts characters, not bytes.
TEST(Json, SaysWhereTheTextBreaks) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"a\": 1,\n\"b\" 2\n}", "in line 3, column 5"},
        {"[1, 2]\n  x", "in line 2, column 3"},
        {"[1, 2", "in line 1, column 5"},
        {"{\"é中\": tru}", "in line 1, column 8"},
        {"[\"ab\", \"\\q\"]", "in line 1, column 8"},
        {"[\"a\",\n \"b\xFF\"]", "in line 2, column 4"},
        {"[1,\n" + std::string(300, '[') + std::string(300, ']') + "]", "in line 2, column 256: nested more than 256"},
        {"[1,\n" + std::string(9000, '[') + std::string(9000, ']') + "]", "in line 2, column 1024"},
    };
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<Error>(HasSubstr(place))) << text;
    }
}

} // namespace
} // namespace vorpel
