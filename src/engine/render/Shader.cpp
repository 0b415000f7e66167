/*
 * Finds shaders by name and compiles their programs on demand. Shaders made from content text
 * enter a list that is searched from its end, and built-in ones are parsed when first asked for
 * and then kept. Program chooses a level of detail and caches one result for each combination of
 * pass, keywords and level.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"

namespace vorpel {
namespace {

Static<int> maximumLevel(std::numeric_limits<int>::max());

/// Those of the content, the newest last. The list does not keep them alive.
Static<std::vector<Shader*>> loaded;
// The transparent comparison lets a `string_view` be looked up without building a string.
Static<std::map<std::string, Ref<Shader>, std::less<>>> builtIn;

Ref<Shader> FindBuiltIn(std::string_view name) {
    // An entry whose reference is empty does not count; the shader is parsed again and stored over
    // it.
    if (const auto kept = builtIn->find(name); kept != builtIn->end() && kept->second) return kept->second;
    const std::optional<std::string_view> text = ShaderSource::FindBuiltIn(name);
    if (!text) return nullptr;
    return (*builtIn)[std::string(name)] = Make<Shader>(ShaderSource::Parse(*text));
}

} // namespace

void Shader::Describe(Class<Shader, Object>& c) {
    c.Doc("A shader file with its programs, each compiled when it is first drawn with; a failure is logged once.");
    c.Method<&Shader::Find>("Find").Doc("name",
                                        "The shader of that name, such as \"Vorpel/Transparent\": the newest loaded "
                                        "one, else a built-in one, else nil.");
    c.Property<&Shader::GlobalMaximumLOD, &Shader::SetGlobalMaximumLOD>("globalMaximumLOD")
        .Doc(
            "Every shader draws with its highest level of detail not above this, or its lowest if all are; no limit at "
            "first.");
}
VORPEL_REGISTER_ENGINE(Shader);

Shader::Shader(ShaderSource parsed) : source(std::move(parsed)) {
    Object::SetName(source.name);
}

Ref<Shader> Shader::FromText(std::string_view text) {
    const Ref<Shader> shader = Make<Shader>(ShaderSource::Parse(text));
    loaded->push_back(shader.Get());
    return shader;
}

void Shader::Dispose() {
    // The list holds plain pointers, so a shader has to leave it before it is gone. For a built-in
    // one, this finds nothing to erase.
    std::erase(*loaded, this);
}

Ref<Shader> Shader::Find(std::string_view shaderName) {
    // Compares the name from the source, so giving the object another name does not change how it
    // is found.
    const auto isWanted = [&](const Shader* shader) { return shader->source.name == shaderName; };
    // Of two loaded shaders with the same name, the later one is found; once it is disposed of,
    // the earlier one is found again.
    const auto found = std::find_if(loaded->rbegin(), loaded->rend(), isWanted);
    return found != loaded->rend() ? *found : FindBuiltIn(shaderName);
}

Shader& Shader::Missing() {
    // The result is used unchecked, so a built-in source of this name has to exist.
    return *FindBuiltIn("Vorpel/Missing");
}

int Shader::GlobalMaximumLOD() {
    return *maximumLevel;
}

void Shader::SetGlobalMaximumLOD(int level) {
    maximumLevel = level;
}

GpuProgram* Shader::Program(size_t pass, KeywordSet keywords) {
    // The level is part of the key, so a new maximum leads to other programs while the earlier
    // ones stay cached. With levels 300 and 100 and a maximum of 200, level 100 is used.
    const int level = source.LevelFor(*maximumLevel);
    // The entry is made before compiling and stays null on failure, so later calls return null
    // without trying again.
    const auto [variant, isNew] = programs.try_emplace({pass, keywords, level});
    if (isNew) {
        try {
            variant->second = Graphics::Device().CreateProgram(source.Variant(pass, keywords, level));
        } catch (const Error& failure) {
            // One flag serves the whole shader, so a second variant that fails is not logged.
            if (!std::exchange(hasFailed, true)) {
                Log::Error("The shader \"{}\" does not compile: {}", source.name, failure.what());
            }
        }
    }
    return variant->second.get();
}

} // namespace vorpel
