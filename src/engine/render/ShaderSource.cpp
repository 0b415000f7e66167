#include "engine/render/ShaderSource.h"

#include <charconv>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

using Kind = ShaderSource::Property::Kind;

// The outermost text has depth 0, so a chain of eight includes is read and a ninth throws. This is
// what ends a file that includes itself.
constexpr int deepestInclude = 8;
// One bit for each keyword: 32 for a 32-bit set. `BitOf` would shift beyond the set for one more.
constexpr size_t mostKeywords = 8 * sizeof(KeywordSet);
// `\r` counts as blank because lines are cut at `\n` alone, which leaves it at the end of lines
// from a file with CRLF ends.
constexpr std::string_view blanks = " \t\r";

/// Cuts what comes before the first of `ends` off the front of `text`, and that end with it.
std::string_view CutAt(std::string_view& text, std::string_view ends) {
    // "cull=back" cut at "=" gives "cull" and leaves "back". Without an end the search gives
    // `npos`, the whole text becomes the front, and the `min` below keeps the cut from running
    // past the text.
    const std::string_view front = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

/// Empty when no word is left.
std::string_view CutWord(std::string_view& text) {
    // For text that is all blank the search gives `npos`, which `min` turns into the whole length,
    // so nothing is left.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return CutAt(text, blanks);
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // When nothing is left, `npos + 1` wraps round to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class T>
T NumberIn(std::string_view word) {
    T number{};
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `from_chars` stops at the first character that does not belong to the number, so the end is
    // compared too: "12px" throws rather than reading as 12. An empty word and a number out of
    // range throw as well.
    if (failure != std::errc() || end != word.data() + word.size()) throw Error("\"{}\" is not a number", word);
    return number;
}

/// The value whose word, in the order of the values, this is.
template <class T>
T Choice(std::string_view word, std::initializer_list<std::string_view> words) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) throw Error("\"{}\" is not one of {}", word, fmt::join(words, ", "));
    // The position in the list becomes the value, so the words must stand in the order of the
    // enumerators: "on" in {"off", "on"} is at 1, hence true.
    return static_cast<T>(found - words.begin());
}

bool IsOn(std::string_view word) {
    return Choice<bool>(word, {"off", "on"});
}

Compare CompareIn(std::string_view word) {
    return Choice<Compare>(word, {"always", "less-equal", "equal", "not-equal"});
}

// Takes one word of a pass line, such as "blend=alpha". A setting given twice keeps the last
// value, and one without "=" has an empty value, which throws.
void ReadSetting(ShaderSource::Pass& pass, std::string_view value) {
    const std::string_view key = CutAt(value, "=");
    RenderState& state = pass.state;
    if (key == "blend") {
        state.blend = Choice<Blend>(value, {"off", "alpha", "premultiplied", "additive"});
    } else if (key == "cull") {
        state.cull = Choice<Cull>(value, {"off", "back", "front"});
    } else if (key == "depth-test") {
        state.depthTest = CompareIn(value);
    } else if (key == "depth-write") {
        state.writesDepth = IsOn(value);
    } else if (key == "color-write") {
        state.writesColor = IsOn(value);
    } else if (key == "stencil-test") {
        state.stencilTest = CompareIn(value);
    } else if (key == "stencil-write") {
        state.writesStencil = IsOn(value);
    } else if (key != "stencil") {
        // Tested last among the names, so that the two branches after it deal with "stencil"
        // alone.
        throw Error("a pass has no setting \"{}\"", key);
    } else if (value.find_first_not_of("0123456789") == std::string_view::npos) {
        // Digits alone are a fixed reference, as in "stencil=3"; other text is the name of the
        // property to take it from. An empty value also comes here, and `NumberIn` throws for it.
        state.stencilReference = NumberIn<int>(value);
    } else {
        pass.stencilProperty = value;
    }
}

std::string_view BuiltInText(std::string_view fileName) {
    const auto files = BuiltInShaderFiles();
    const auto found = std::ranges::find(files, fileName, &ShaderFile::name);
    if (found == files.end()) throw Error("there is no built-in file \"{}\"", fileName);
    return found->text;
}

class Reader {
public:
    void Read(std::string_view text, int depth = 0) {
        if (depth > deepestInclude) throw Error("the files include each other");
        for (int number = 1; !text.empty(); ++number) {
            try {
                ReadLine(CutAt(text, "\n"), number, depth);
            } catch (const Error& failure) {
                throw Error("line {}: {}", number, failure.what());
            }
        }
    }

    // These stand in the order of `EngineUniform`, whose values are their indices. The first
    // property of a file therefore gets index 5.
    ShaderSource source{.uniforms{"_ObjectToWorld", "_WorldToClip", "_CameraPosition", "_TargetSize", "_Time"}};

private:
    // The code keeps the file's line numbers, for the compiler's messages.
    void ReadLine(std::string_view line, int number, int depth) {
        std::string_view rest = line;
        const std::string_view directive = CutWord(rest);
        if (directive == "#include") {
            // The first cut drops everything up to the opening quote, the one two lines on takes
            // the name up to the closing quote.
            CutAt(rest, "\"");
            source.code += "#line 1\n";
            Read(BuiltInText(CutAt(rest, "\"")), depth + 1);
            source.code += fmt::format("#line {}", number + 1);
        } else if (directive == "#pragma") {
            ReadPragma(rest.substr(0, rest.find("//")));
        } else {
            source.code += line;
        }
        source.code += '\n';
    }

    void ReadPragma(std::string_view rest) {
        const std::string_view kind = CutWord(rest);
        rest = Trimmed(rest);
        if (kind == "shader") {
            // The rest of the line is the name, so it may hold spaces.
            source.name = rest;
        } else if (kind == "queue") {
            source.queue = rest == "opaque"        ? render_queue::opaque
                           : rest == "transparent" ? render_queue::transparent
                                                   : NumberIn<int>(rest);
        } else if (kind == "pass") {
            ShaderSource::Pass& pass = source.passes.emplace_back();
            while (!rest.empty()) ReadSetting(pass, CutWord(rest));
        } else if (kind == "keywords") {
            while (!rest.empty()) source.keywords.emplace_back(CutWord(rest));
            // Several keyword lines add up, so the total is checked and not the words of this
            // line.
            if (source.keywords.size() > mostKeywords) throw Error("a shader has at most {} keywords", mostKeywords);
        } else if (kind == "lod") {
            while (!rest.empty()) source.levels.push_back(NumberIn<int>(CutWord(rest)));
        } else {
            ReadProperty(kind == "color" ? "vector" : kind, rest);
        }
    }

    void ReadProperty(std::string_view kindWord, std::string_view rest) {
        const Kind kind = Choice<Kind>(kindWord, {"float", "vector", "matrix", "texture"});
        const std::string name(CutWord(rest));
        if (name.empty()) throw Error("the property has no name");
        if (kind == Kind::Texture) {
            // White unless the line says "black".
            const bool isBlack = !rest.empty() && Choice<bool>(CutWord(rest), {"white", "black"});
            Declare(name, kind, Vector4(Vector3(isBlack ? 0 : 1), 1));
            // Must come directly after the texture, as its index is taken to be the texture's plus
            // one. A first texture `_MainTex` gets 5, `_MainTex_TexelSize` 6 and `_MainTex_ST` 7.
            DeclareUniform(name + "_TexelSize", Kind::Vector);
            Declare(name + "_ST", Kind::Vector, {1, 1, 0, 0});
        } else {
            Vector4 fallback;
            for (int i = 0; i < 4 && !rest.empty(); ++i) fallback[i] = NumberIn<float>(CutWord(rest));
            Declare(name, kind, fallback);
        }
    }

    void Declare(const std::string& name, Kind kind, const Vector4& fallback) {
        // The size is read before `DeclareUniform` appends the name, so it is the index that the
        // name is about to get.
        source.properties.push_back({name, kind, fallback, source.uniforms.size()});
        DeclareUniform(name, kind);
    }

    void DeclareUniform(const std::string& name, Kind kind) {
        // In the order of `Kind`, which indexes it.
        constexpr std::array types{"float", "vec4", "mat4", "sampler2D"};
        source.uniforms.push_back(name);
        source.declarations += fmt::format("uniform {} {};\n", types.at(static_cast<size_t>(kind)), name);
    }
};

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    Reader reader;
    reader.Read(text);
    ShaderSource& source = reader.source;
    if (source.name.empty()) throw Error("the line \"#pragma shader NAME\" is missing");
    // A file without pass or level lines still gets one pass with the default state and the level
    // 0, so `LevelFor` has a level to return.
    if (source.passes.empty()) source.passes.emplace_back();
    if (source.levels.empty()) source.levels.push_back(0);
    // `LevelFor` searches by halves and needs them ascending, whatever order the file gives.
    std::ranges::sort(source.levels);
    return std::move(source);
}

std::optional<std::string_view> ShaderSource::FindBuiltIn(std::string_view shaderName) {
    // The line break belongs to the search: without it "Sprite" would also find a shader called
    // "SpriteMask".
    const std::string line = fmt::format("#pragma shader {}\n", shaderName);
    for (const ShaderFile& file : BuiltInShaderFiles()) {
        if (file.text.find(line) != std::string_view::npos) return file.text;
    }
    return std::nullopt;
}

int ShaderSource::LevelFor(int maximum) const {
    // With levels 100, 200 and 300, a maximum of 250 finds 300 and steps back to 200. A maximum of
    // 50 has nothing to step back to, so the lowest level, 100, serves although it is above.
    const auto above = std::ranges::upper_bound(levels, maximum);
    return above == levels.begin() ? levels.front() : *std::prev(above);
}

KeywordSet ShaderSource::BitOf(PropertyId keyword) const {
    const auto found = std::ranges::find(keywords, keyword);
    // The third keyword declared gives `1 << 2`, which is 4. An undeclared one gives 0, which
    // changes nothing when it is added to a set.
    return found != keywords.end() ? KeywordSet{1} << (found - keywords.begin()) : 0;
}

ProgramSource ShaderSource::Variant(size_t pass, KeywordSet enabled, int level) const {
    std::string defines = fmt::format("#define PASS {}\n#define LOD {}\n", pass, level);
    for (size_t i = 0; i < keywords.size(); ++i) {
        // The shift binds tighter than `&`: a set of 5 defines the keywords at 0 and 2.
        if (enabled >> i & 1) defines += fmt::format("#define {}\n", keywords[i].Name());
    }
    const auto stage = [&](std::string_view stageName) {
        return fmt::format("#version 300 es\n#define {}\n{}{}{}#line 1\n{}", stageName, defines,
                           BuiltInText("Prelude.glsl"), declarations, code);
    };
    return {stage("VERTEX"), stage("FRAGMENT"), uniforms};
}

} // namespace vorpel
