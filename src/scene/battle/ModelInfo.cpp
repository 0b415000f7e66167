/*
 * Draws debug lines for a mesh's normals and tangents, one per vertex for each kind that is
 * switched on. Every vertex is visited on each draw, so large meshes cost accordingly.
 */
#include "scene/battle/ModelInfo.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/Gizmos.h"

namespace vorpel {

void ModelInfo::Describe(Class<ModelInfo, Behaviour>& c) {
    c.Doc("Shows the normals and tangents of its object's mesh in the scene view.");
    c.Field<&ModelInfo::isShowNormal>("isShowNormal", Authored)
        .Doc("Draws each vertex's normal as a green line in the scene view.");
    c.Field<&ModelInfo::isShowTangent>("isShowTangent", Authored)
        .Doc("Draws each vertex's tangent as a red line in the scene view.");
    c.Field<&ModelInfo::length>("length", Authored).Doc("The length of the lines drawn, in world units.");
}
VORPEL_REGISTER(ModelInfo);

void ModelInfo::OnDrawGizmos(Gizmos& gizmos) {
    const auto* filter = gameObject().GetComponent<MeshFilter>();
    // An object without a mesh filter, or whose filter has no mesh, simply draws nothing.
    if (!filter || !filter->sharedMesh) return;

    const Matrix toWorld = Compose(transform().Position(), transform().Rotation(), transform().LossyScale());
    const auto drawRay = [&](const Vertex& vertex, const Vector3& direction, const Color& color) {
        const Vector3 from = MultiplyPoint(toWorld, vertex.position);
        gizmos.color = color;
        // The direction is normalized after the transform, so the object's scale does not stretch
        // the line: at scale 3 and `length` 1 it is still 1 world unit long.
        gizmos.DrawLine(from, from + Normalized(MultiplyVector(toWorld, direction)) * length);
    };
    for (const Vertex& vertex : filter->sharedMesh->Vertices()) {
        if (isShowNormal) drawRay(vertex, vertex.normal, Color::green);
        if (isShowTangent) drawRay(vertex, vertex.tangent, Color::red);
    }
}

} // namespace vorpel
