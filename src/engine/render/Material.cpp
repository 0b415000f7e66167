/*
 * Joins a shader to a block of property values, a list of keywords and a choice of render queue.
 * Setting a shader fills in the defaults that are still lacking, and a change of shader or
 * keywords renumbers the keyword set, because the bits belong to the shader. For a shader's name,
 * `OfShader` makes a new material while `Shared` hands out one that it keeps.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/render/ScriptedProperties.h"

namespace vorpel {
namespace {

using PropertyKind = ShaderSource::Property::Kind;

const PropertyId mainTexture = "_MainTex";
const PropertyId mainColor = "_Color";

Static<std::set<std::string, std::less<>>> missingShaders;
// `std::less<>` lets `find` take a string view without building a string first.
Static<std::map<std::string, Ref<Material>, std::less<>>> sharedMaterials;

Ref<Shader> FindOrReport(std::string_view shaderName) {
    Ref<Shader> shader = Shader::Find(shaderName);
    // `emplace` tells whether the name is new, so a repeated miss stays silent. The shader itself
    // is looked up again at every call.
    if (!shader && missingShaders->emplace(shaderName).second) Log::Error("There is no shader \"{}\"", shaderName);
    return shader;
}

PropertyValue DefaultOf(const ShaderSource::Property& property) {
    switch (property.kind) {
        case PropertyKind::Float: return property.fallback.x;
        case PropertyKind::Vector: return property.fallback;
        case PropertyKind::Matrix: return Matrix(1);
        // The remaining kinds start as an empty texture reference.
        default: return Ref<Texture>();
    }
}

} // namespace

// `set` is the setter to call for the entries, fixed at compile time, so one body serves numbers,
// vectors, colours and textures.
template <class T, auto set>
void Material::SetEach(const std::map<std::string, T>& values) {
    PropertyBlock& block = *this;
    for (const auto& [name, value] : values) (block.*set)(name, value);
}

void Material::Describe(Class<Material, Object>& c) {
    c.Doc(
        "A shader with values for its properties and a choice of its keywords; the values start at the shader's "
        "defaults.");
    c.Constructor([](Material& original) { return original.Copy(); })
        .Doc("original",
             "A copy of `original`: its shader, values, keywords and render queue, to change apart from it.");
    c.Constructor<Ref<Shader>>().Doc(
        "shader", "A material of `shader` with its default values; without a shader it draws plain magenta.");
    c.Constructor([](std::string_view shaderName) { return OfShader(shaderName); })
        .Doc("shaderName",
             "A material of the shader of that name; a missing shader is logged once, and it draws magenta.");
    DescribeProperties(c);
    c.Property<&Material::GetShader, &Material::SetShader>("shader", Authored | Scripted)
        .Doc("Its shader; setting one gives each property that holds no value yet the new shader's default.");
    c.Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture")
        .Doc("The texture of the property \"_MainTex\".");
    c.Property<&Material::MainColor, &Material::SetMainColor>("color").Doc("The colour of the property \"_Color\".");
    c.Property<&Material::RenderQueue, &Material::SetRenderQueue>("renderQueue", Authored | Scripted)
        .Doc(
            "When it draws: the shader's queue unless 0 or more is set; up to 2500 draws opaque, first, 3000 is "
            "transparent.");
    c.Method<&Material::HasProperty>("HasProperty").Doc("name", "Whether its shader declares the property `name`.");
    c.Method<&Material::EnableKeyword>("EnableKeyword")
        .Doc("keyword", "Turns on the shader keyword `keyword`, choosing the shader's variant that has it.");
    c.Method<&Material::DisableKeyword>("DisableKeyword").Doc("keyword", "Turns off the shader keyword `keyword`.");
    c.Method<&Material::IsKeywordEnabled>("IsKeywordEnabled").Doc("keyword", "Whether `keyword` has been turned on.");
    c.Method<&Material::GetTextureOffset>("GetTextureOffset")
        .Doc("name", "How far the texture property `name` is shifted, in texture coordinates; (0, 0) if never set.");
    c.Method<&Material::SetTextureOffset>("SetTextureOffset")
        .Doc("name, offset",
             "Shifts the texture property `name` by `offset` in texture coordinates, keeping its scale.");
    c.Method<&Material::GetTextureScale>("GetTextureScale")
        .Doc("name", "How often the texture property `name` repeats across the surface; (1, 1) if never set.");
    c.Method<&Material::SetTextureScale>("SetTextureScale")
        .Doc("name, scale",
             "Repeats the texture property `name` `scale` times across the surface, keeping its offset.");

    // These have no getter, so they can be set but not read back. They may come before or after
    // `shader`: it fills in only values that are lacking, and it numbers the keywords anew.
    c.Property<nullptr, &Material::SetEach<float, &Material::SetFloat>>("floats", Authored)
        .Doc("Numbers by property name, such as `{\"_Cutoff\": 0.5}`, set over the shader's defaults.");
    c.Property<nullptr, &Material::SetEach<Vector4, &Material::SetVector>>("vectors", Authored)
        .Doc("Vectors of four numbers by property name, set over the shader's defaults.");
    c.Property<nullptr, &Material::SetEach<Color, &Material::SetColor>>("colors", Authored)
        .Doc("Colours by property name, such as `\"_Color\"`, set over the shader's defaults.");
    c.Property<nullptr, &Material::SetEach<Ref<Texture>, &Material::SetTexture>>("textures", Authored)
        .Doc("Textures by property name, such as `\"_MainTex\"`, as the assets they name.");
    c.Property<nullptr, &Material::EnableEach>("keywords", Authored)
        .Doc("The shader keywords that are turned on, by name.");
}
VORPEL_REGISTER_ENGINE(Material);
VORPEL_REGISTER_ENGINE(MaterialPropertyBlock);

Material::Material(Ref<Shader> first) {
    SetShader(std::move(first));
    if (shader) Object::SetName(shader->Name());
}

Ref<Material> Material::OfShader(std::string_view shaderName) {
    return Make<Material>(FindOrReport(shaderName));
}

Ref<Material> Material::Shared(std::string_view shaderName) {
    const auto kept = sharedMaterials->find(shaderName);
    // An entry whose reference has become empty is replaced below. A name without a shader is kept
    // too, as a material that draws magenta.
    if (kept != sharedMaterials->end() && kept->second) return kept->second;
    return (*sharedMaterials)[std::string(shaderName)] = OfShader(shaderName);
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Make<Material>();
    copy->SetName(Name());
    static_cast<PropertyBlock&>(*copy) = *this;
    // The fields are set directly rather than through `SetShader`, as the copied values and
    // `keywordSet` already belong to this shader.
    copy->shader = shader;
    copy->keywords = keywords;
    copy->keywordSet = keywordSet;
    copy->renderQueue = renderQueue;
    return copy;
}

// Values already held stay, and these include the defaults of the shader before. If that one gave
// "_Cutoff" 0.5, a new shader with a default of 0.3 still finds 0.5. Values the new shader does
// not declare stay as well, so they are there again when the old shader returns.
void Material::SetShader(Ref<Shader> value) {
    shader = std::move(value);
    // Comes before the null check so that taking the shader away also empties the keyword set.
    NumberKeywords();
    if (!shader) return;
    for (const ShaderSource::Property& property : shader->Source().properties) {
        if (!Find(property.id)) Set(property.id, DefaultOf(property));
    }
}

// Adds to the keywords that are on; one that is not in the list stays as it was.
void Material::EnableEach(const std::vector<PropertyId>& list) {
    for (const PropertyId keyword : list) EnableKeyword(keyword);
}

// Asks what the shader declares, not which values are held: a value set under an undeclared name
// still gives false, as does a material without a shader.
bool Material::HasProperty(PropertyId id) const {
    return shader && std::ranges::count(shader->Source().properties, id, &ShaderSource::Property::id) > 0;
}

// The list takes the keyword whatever the present shader is, so a shader set later counts it too.
// Enabling it twice leaves one entry.
void Material::EnableKeyword(PropertyId keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.push_back(keyword);
    NumberKeywords();
}

void Material::DisableKeyword(PropertyId keyword) {
    std::erase(keywords, keyword);
    NumberKeywords();
}

bool Material::IsKeywordEnabled(PropertyId keyword) const {
    return std::ranges::count(keywords, keyword) > 0;
}

// Must run after every change to `shader` or `keywords`, or `Keywords` would give bits that no
// longer fit. Keywords with the bits 1 and 4 make the set 5; without a shader it is 0.
void Material::NumberKeywords() {
    keywordSet = 0;
    if (!shader) return;
    for (const PropertyId keyword : keywords) keywordSet |= shader->Source().BitOf(keyword);
}

Ref<Texture> Material::MainTexture() const {
    return GetTexture(mainTexture);
}

void Material::SetMainTexture(Ref<Texture> texture) {
    SetTexture(mainTexture, std::move(texture));
}

Color Material::MainColor() const {
    return GetColor(mainColor);
}

void Material::SetMainColor(const Color& color) {
    SetColor(mainColor, color);
}

// A tiling packs the scale into x and y and the offset into z and w. One that was never set counts
// as scale 1 and offset 0.
Vector4 Material::TilingOf(PropertyId texture) const {
    const PropertyId tiling = texture.Tiling();
    return Find(tiling) ? GetVector(tiling) : Vector4(1, 1, 0, 0);
}

Vector2 Material::GetTextureOffset(PropertyId texture) const {
    const Vector4 tiling = TilingOf(texture);
    return {tiling.z, tiling.w};
}

// Scale and offset share one vector, so the other half is read and written back. With a scale of
// (2, 2), an offset of (0.5, 0) stores (2, 2, 0.5, 0).
void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    SetVector(texture.Tiling(), {GetTextureScale(texture), offset});
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
    // The conversion to `Vector2` keeps x and y, which hold the scale.
    return TilingOf(texture);
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    SetVector(texture.Tiling(), {scale, GetTextureOffset(texture)});
}

// 0 counts as a choice; any negative value goes back to the shader's queue. That queue is looked
// up at each call, so a new shader takes effect at once.
int Material::RenderQueue() const {
    if (renderQueue >= 0) return renderQueue;
    return shader ? shader->Source().queue : render_queue::transparent;
}

} // namespace vorpel
