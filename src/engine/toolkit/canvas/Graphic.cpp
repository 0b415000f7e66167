/*
 * Collects changes to a graphic and turns them into the mesh, material and texture that the canvas
 * draws. Setters and callbacks only raise a flag and queue the graphic once with CanvasSystem;
 * Rebuild later lowers the flags and runs UpdateGeometry and UpdateMaterial, which fill the built
 * result. Both raise the system's look count, while enabling and disabling raise its tree count,
 * and by these counts the system learns that something changed. Tint skips the rebuild and raises
 * the look count alone. Marks that a mesh makes on its own layout or vertices while it is being
 * filled are dropped, which keeps a rebuild from asking for itself.
 */
#include "engine/toolkit/canvas/Graphic.h"

#include "engine/base/ScopeExit.h"
#include "engine/render/Texture2D.h"
#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/canvas/CanvasSystem.h"
#include "engine/toolkit/canvas/Layout.h"

namespace vorpel {
namespace {

// Made on first use and then shared by the graphics that have no material of their own.
Static<Ref<Material>> defaultUIMaterial;

} // namespace

void Graphic::Describe(Class<Graphic, UIBehaviour>& c) {
    c.Doc(
        "Something that a canvas draws and pointers hit; a change marks it dirty, and it is rebuilt once before "
        "drawing.");
    c.RunsInEditMode();
    c.Property<&Graphic::GetColor, &Graphic::SetColor>("color", Authored | Scripted)
        .Doc("The colour its mesh is made in; assigning another rebuilds the mesh.");
    c.Field<&Graphic::raycastTarget>("raycastTarget", Authored | Scripted)
        .Doc("False lets pointers pass through it to what lies behind; true by default.");
    c.Field<&Graphic::material>("material", Authored)
        .Doc("The material that the template gives, in place of the default transparent UI material.");
    c.Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
        .Doc("What it draws with: the one set, else the default UI material; nil goes back to the default.");
    c.Property<&Graphic::MainTexture>("mainTexture")
        .Doc("The texture it draws: its material's, else plain white; images, raw images and texts give their own.");
    c.Property<&Graphic::GetCanvas>("canvas").Doc("The nearest canvas on its object or above; nil when there is none.");
    c.Property<&Graphic::rectTransform>("rectTransform").Doc("Its object's rect transform, whose rectangle it fills.");
    c.Method<&Graphic::SetLayoutDirty>("SetLayoutDirty")
        .Doc("Asks the layout above it to run again this frame; does nothing while it is disabled.");
    c.Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
        .Doc("Has its mesh rebuilt before the frame is drawn; does nothing while it is disabled.");
    c.Method<&Graphic::SetMaterialDirty>("SetMaterialDirty")
        .Doc("Has its material and texture handed to the canvas again before the frame is drawn.");
    c.Method<&Graphic::SetAllDirty>("SetAllDirty").Doc("Marks layout, mesh and material at once, as enabling it does.");
    c.Method<&Graphic::SetNativeSize>("SetNativeSize")
        .Doc("Gives the rectangle the pixel size of what it shows; a plain graphic keeps its size.");
}
VORPEL_REGISTER_TOOLKIT(Graphic);

Ref<Material> Graphic::DefaultMaterial() {
    if (!*defaultUIMaterial) defaultUIMaterial = Material::OfShader("Vorpel/Transparent");
    return *defaultUIMaterial;
}

void Graphic::SetTint(const Color& value) {
    // The exchange yields the old tint, so setting the same one again leaves the count, and with
    // it the batches, alone.
    if (std::exchange(tint, value) != value) CanvasSystem::Get().NoteLookChange();
}

Ref<Material> Graphic::GetMaterial() {
    return material ? material : DefaultMaterial();
}

void Graphic::SetMaterial(Ref<Material> value) {
    material = std::move(value);
    SetMaterialDirty();
}

Ref<Texture> Graphic::MainTexture() {
    // Asks only a material that was set; the default one is not consulted, and white stands in for
    // it.
    if (Ref<Texture> own = material ? material->MainTexture() : nullptr) return own;
    return Texture2D::White();
}

Canvas* Graphic::GetCanvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled() && !isPopulating) Layout::MarkForRebuild(transform());
}

void Graphic::SetVerticesDirty() {
    if (!isPopulating) MarkDirty(isMeshDirty);
}

void Graphic::SetMaterialDirty() {
    // Unlike the two above, this also works while the mesh is being filled: Rebuild does the
    // material after the mesh and so still picks the mark up.
    MarkDirty(isMaterialDirty);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// The flag is one of the two dirty flags, which share a single place in the queue. Changing the
// colour and then the material raises both flags but queues the graphic once.
void Graphic::MarkDirty(bool& flag) {
    if (!IsActiveAndEnabled()) return;
    flag = true;
    if (!std::exchange(isQueued, true)) CanvasSystem::Get().QueueRebuild(*this);
}

// The rectangle itself is not tested here. Without a filter between this object and the root the
// answer is true.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    for (const Transform* place = &transform(); place; place = place->Parent()) {
        for (Component* component : place->gameObject().Components()) {
            auto* filter = component->As<IRaycastFilter>();
            if (filter && !filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

void Graphic::Rebuild() {
    // Lowered before any work, so that a change made during the rebuild can queue the graphic
    // again. It is lowered for a disabled graphic too, or enabling it later could not queue it.
    isQueued = false;
    if (!IsActiveAndEnabled()) return;
    // Each flag is lowered before its step runs, so a mark made within the step is not wiped out
    // afterwards. A step that fails is not tried again until something marks it.
    if (std::exchange(isMeshDirty, false)) Guarded([this] { UpdateGeometry(); });
    if (std::exchange(isMaterialDirty, false)) Guarded([this] { UpdateMaterial(); });
}

void Graphic::OnEnable() {
    CanvasSystem::Get().NoteTreeChange();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasSystem::Get().NoteTreeChange();
    // Goes to Layout directly, past the enabled test in SetLayoutDirty, because the layout above
    // has to close the gap that this graphic leaves.
    Layout::MarkForRebuild(transform());
}

void Graphic::OnRectTransformDimensionsChange() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::OnTransformParentChanged() {
    SetAllDirty();
}

void Graphic::OnPopulateMesh(VertexBuffer& vh) {
    // The vertices carry the colour but not the tint, which is why a new colour needs a rebuild
    // and a new tint does not.
    vh.AddQuad(rectTransform().GetRect(), ToColor32(color), {0, 0, 1, 1});
}

void Graphic::UpdateGeometry() {
    // A nested call returns before the scope exit below exists, so it cannot lower the flag that
    // the outer call still needs.
    if (std::exchange(isPopulating, true)) return;
    bool isWhole = false;
    // Also runs when OnPopulateMesh throws. The mesh is then emptied, so that a half-filled one is
    // never drawn.
    const ScopeExit finish([&] {
        isPopulating = false;
        if (!isWhole) built.mesh.Clear();
    });
    // Raised before the filling, so that a failed rebuild, which leaves an empty mesh, counts as a
    // new version as well.
    ++built.meshVersion;
    CanvasSystem::Get().NoteLookChange();
    built.mesh.Clear();
    OnPopulateMesh(built.mesh);
    isWhole = true;
}

void Graphic::UpdateMaterial() {
    built.material = GetMaterial();
    built.texture = MainTexture();
    CanvasSystem::Get().NoteLookChange();
}

void Graphic::TakeSize(Vector2 size) {
    // With both anchors at one point the rectangle no longer stretches with its parent, so the
    // size delta alone is its size.
    rectTransform().SetAnchorMax(rectTransform().AnchorMin());
    rectTransform().SetSizeDelta(size);
}

} // namespace vorpel
