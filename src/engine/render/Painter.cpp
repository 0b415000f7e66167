/*
 * Turns draw items into GPU calls for one view. The constructor binds the target and keeps the
 * values that its items share; drawing then picks a shader program, fills the uniforms that it
 * reads and issues the call. The target is bound nowhere else, so a painter made later takes the
 * GPU over from an earlier one.
 */
#include "engine/render/Painter.h"

#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Scene.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

using Property = ShaderSource::Property;

const PropertyId paintedTexture = "_MainTex";

/// The value of the highest rank that is a `T`, or null.
template <class T>
const T* Find(PropertyId id, const DrawItem& item) {
    // The order is the rank: the item's own properties, then the added ones, then the material. A
    // value of another type counts as absent, so the search goes on to the next block.
    for (const PropertyBlock* block :
         {item.properties, item.addedProperties, static_cast<const PropertyBlock*>(item.material)}) {
        if (const T* value = block ? std::get_if<T>(block->Find(id)) : nullptr) return value;
    }
    return nullptr;
}

template <class T>
T FindOr(PropertyId id, const DrawItem& item, const T& fallback) {
    const T* value = Find<T>(id, item);
    return value ? *value : fallback;
}

/// The materials whose destroyed texture has been reported.
Static<std::unordered_set<int>> reportedMaterials;

void ReportLostTexture(PropertyId id, const Material* material) {
    // `insert` tells whether the id is new, so a material is reported once and not again at each
    // draw.
    if (!material || !reportedMaterials->insert(material->Id()).second) return;
    Log::Warn("The texture \"{}\" of the material \"{}\" has been destroyed", id.Name(), material->Name());
}

RenderState StateFor(const ShaderSource::Pass& pass, const DrawItem& item) {
    RenderState state = pass.state;
    if (pass.stencilProperty) state.stencilReference = ToInt(FindOr(*pass.stencilProperty, item, 0.0f));
    // A mirrored object shows its front faces anticlockwise.
    if (state.cull != Cull::Off && glm::determinant(glm::mat3(item.toWorld)) < 0) {
        // A scale of (-1, 1, 1) has the determinant -1, so `Back` becomes `Front`. Mirroring two
        // axes gives 1 and changes nothing.
        state.cull = state.cull == Cull::Back ? Cull::Front : Cull::Back;
    }
    return state;
}

} // namespace

Painter::Painter(RenderTexture* target, const PixelRect& viewport, const Matrix& worldToClip, const Vector4& eye)
    : gpu(Graphics::Device()), target(target), worldToClip(worldToClip), eye(eye), sceneTime(Scene::Age()) {
    const Vector2 size(AreaOf(target).width, AreaOf(target).height);
    // A target of 200 by 100 gives (200, 100, 0.005, 0.01).
    targetSize = {size, 1.0f / size};
    gpu.SetTarget(target ? &target->Target() : nullptr, viewport);
}

PixelRect Painter::AreaOf(const RenderTexture* target) {
    if (target) return {0, 0, target->Width(), target->Height()};
    return {0, 0, Screen::Width(), Screen::Height()};
}

void Painter::Clear(const std::optional<Color>& color) {
    gpu.Clear(color);
}

void Painter::Draw(DrawList& list) {
    // The guard is around each item, not the loop, so an error thrown for one leaves the rest to
    // be drawn and the list to be emptied.
    list.ForEachSorted([this](const DrawItem& item) { Guarded([&] { Draw(item); }); });
    list.Clear();
}

void Painter::Draw(const DrawItem& item, size_t pass) {
    // Widening before the addition keeps the sum from wrapping at 32 bits: 4294967295 + 2 would
    // come out as 1 and pass. A range can reach too far when the mesh has shrunk since the item
    // was made.
    if (size_t{item.indices.first} + item.indices.count > item.mesh->Indices().size()) return;

    Shader* shader = item.material ? item.material->GetShader().Get() : nullptr;
    GpuProgram* program = nullptr;
    if (shader) {
        if (pass >= shader->Source().passes.size()) throw Error("The shader \"{}\" has no such pass", shader->Name());
        // The item's added keyword, such as the one for lightmaps, joins the material's own to
        // select the program.
        program = shader->Program(pass, item.material->Keywords() | shader->Source().BitOf(item.addedKeyword));
    }
    // An item without a material or shader ends up here too. The pass goes back to 0 because its
    // number belonged to the shader being replaced, and `source` is read only after the swap.
    if (!program) {
        shader = &Shader::Missing();
        pass = 0;
        program = shader->Program(pass, 0);
        if (!program) return;
    }

    GpuMesh& mesh = item.mesh->Resident();
    const ShaderSource& source = shader->Source();
    SetProperties(*program, source, item);
    gpu.Draw(
        {*program, mesh, item.indices.first, item.indices.count, StateFor(source.passes[pass], item), item.scissor});
}

void Painter::SetProperties(GpuProgram& program, const ShaderSource& source, const DrawItem& item) {
    program.Set(ShaderSource::ObjectToWorld, item.toWorld);
    program.Set(ShaderSource::WorldToClip, worldToClip);
    program.Set(ShaderSource::CameraPosition, eye);
    program.Set(ShaderSource::TargetSize, targetSize);
    program.Set(ShaderSource::SceneTime, sceneTime);
    for (const Property& property : source.properties) {
        const size_t uniform = property.uniform;
        // A texture has two uniforms, itself and then its size. A program that reads just the size
        // still needs the texture looked up.
        if (!program.Reads(uniform) && !(property.kind == Property::Kind::Texture && program.Reads(uniform + 1)))
            continue;
        switch (property.kind) {
            case Property::Kind::Float: program.Set(uniform, FindOr(property.id, item, property.fallback.x)); break;
            case Property::Kind::Vector: program.Set(uniform, FindOr(property.id, item, property.fallback)); break;
            case Property::Kind::Matrix: program.Set(uniform, FindOr(property.id, item, Matrix(1))); break;
            case Property::Kind::Texture:
                // This declaration needs no braces because its case is the last; a label below it
                // would jump past the initialisation and not compile.
                Texture& texture = TextureFor(property, item);
                program.Set(uniform, texture.Resident());
                // Here the reciprocals come first, unlike in `targetSize`: 200 by 100 gives
                // (0.005, 0.01, 200, 100).
                program.Set(uniform + 1, Vector4(1.0f / texture.Size(), texture.Size()));
        }
    }
}

Texture& Painter::TextureFor(const Property& property, const DrawItem& item) const {
    // For `_MainTex` the item's own texture outranks all the property blocks.
    Texture* texture = property.id == paintedTexture ? item.mainTexture : nullptr;
    if (const auto* given = texture ? nullptr : Find<Ref<Texture>>(property.id, item)) {
        texture = given->Get();
        // A reference that is not null but yields no texture had one that was destroyed. One that
        // was never set takes the fallback without a warning.
        if (!texture && *given != nullptr) ReportLostTexture(property.id, item.material);
    }
    // No GPU can read the picture that it is drawing.
    if (texture) return texture != target ? *texture : *Texture2D::Black();
    return property.fallback.r > 0 ? *Texture2D::White() : *Texture2D::Black();
}

} // namespace vorpel
