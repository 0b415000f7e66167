/*
 * Collects draw items for an object's mesh. The filter holds the reference to a mesh that others
 * may share; the renderer finds that filter on its own object and hands `Add` one item for each
 * part, with the part's index to match it to a material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Lightmaps.h"

namespace vorpel {

void MeshFilter::Describe(Class<MeshFilter, Component>& c) {
    c.Doc("Holds the mesh that the `MeshRenderer` on its object draws.");
    c.Field<&MeshFilter::sharedMesh>("sharedMesh", Authored | Scripted)
        .Doc("The mesh it holds, which other filters may share: a change to it shows on all of them.");
    c.Field<&MeshFilter::sharedMesh>("mesh").Doc("The same mesh as `sharedMesh`; reading it makes no copy.");
    c.Method<&MeshFilter::CreatePrimitive>("CreatePrimitive")
        .Doc("type",
             "A new object named \"Primitive\" with a filter that holds the shared mesh of the `PrimitiveType`, and a "
             "renderer.");
}
VORPEL_REGISTER_ENGINE(MeshFilter);

GameObject& MeshFilter::CreatePrimitive(Primitive primitive) {
    GameObject& object = GameObject::Create("Primitive");
    object.AddComponent<MeshFilter>().sharedMesh = Mesh::Of(primitive);
    object.AddComponent<MeshRenderer>();
    return object;
}

void MeshRenderer::Describe(Class<MeshRenderer, Renderer>& c) {
    c.Doc("Draws each part of its object's mesh with one of its materials, the first part with the first.");
}
VORPEL_REGISTER_ENGINE(MeshRenderer);

void MeshRenderer::AddToCamera(const Camera& camera, DrawList& list) {
    // Once found, the filter is kept, so later calls skip the search. Without a filter or a mesh,
    // nothing is drawn.
    if (!filter) filter = gameObject().GetComponent<MeshFilter>();
    Mesh* mesh = filter ? filter->sharedMesh.Get() : nullptr;
    if (!mesh) return;

    DrawItem item{.mesh = mesh, .toWorld = transform().LocalToWorld()};
    if (const Ref<Texture2D> lightmap = Lightmaps::At(lightmapIndex)) {
        Lightmaps::Write(lightmapProperties, lightmap, lightmapScaleOffset);
        // The item keeps a pointer, so the block is a member: a local one would be gone by the
        // time the list is drawn.
        item.addedProperties = &lightmapProperties;
        item.addedKeyword = Lightmaps::Keyword();
    }
    for (size_t part = 0; part < mesh->PartCount(); ++part) {
        item.indices = mesh->Part(part);
        // The bounds are those of the whole mesh, whichever part is added.
        Add(camera, list, item, mesh->GetBounds(), part);
    }
}

} // namespace vorpel
