/*
 * Draws a quad the size of the object's rectangle with a stencil material. `Awake` puts the shared
 * mesh and material on the object's own renderer and filter, and `FitQuad` rescales the object
 * when it is enabled or its rectangle changes size.
 */
#include "ui/graphics/TParticleMask.h"

#include "engine/render/MeshRenderer.h"

namespace vorpel {
namespace {

// Sides of length 1 around the origin, so the local scale is the quad's size: a scale of 200 by 80
// gives 200 by 80 units.
constexpr Vector3 quadCorners[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
constexpr std::uint32_t quadTriangles[] = {0, 3, 1, 1, 3, 2};

Static<Ref<Mesh>> particleMaskQuad;
Static<Ref<Material>> particleMaskMaterial;

} // namespace

void TParticleMask::Describe(Class<TParticleMask, UIBehaviour>& c) {
    c.Doc(
        "Marks its rectangle in the stencil buffer, so that effects drawn after it with a masked shader show only "
        "there.");
    c.Requires<MeshFilter>();
    c.Requires<MeshRenderer>();
    c.Field<&TParticleMask::renderQueue>("renderQueue", Authored)
        .Doc("Above 0, the sorting order at which its quad marks the stencil; 0 keeps the renderer's own.");
}
VORPEL_REGISTER(TParticleMask);

void TParticleMask::Awake() {
    // The first mask to wake makes the mesh and the material, and later ones share them, so a
    // change to either shows in all masks.
    if (!*particleMaskQuad) particleMaskQuad = Mesh::Of(quadCorners, quadTriangles);
    if (!*particleMaskMaterial) particleMaskMaterial = Material::OfShader("UI/ParticleMask");

    auto& renderer = gameObject().GetOrAddComponent<MeshRenderer>();
    // Read only here, so a later change of `renderQueue` does not move the quad in the order.
    if (renderQueue > 0) renderer.sortingOrder = renderQueue;
    renderer.SetSharedMaterial(*particleMaskMaterial);
    auto& filter = gameObject().GetOrAddComponent<MeshFilter>();
    filter.sharedMesh = *particleMaskQuad;
    renderer.isHiddenInInspector = filter.isHiddenInInspector = true;
}

void TParticleMask::FitQuad() {
    transform().SetLocalScale({rectTransform().GetRect().Size(), 1});
}

} // namespace vorpel
