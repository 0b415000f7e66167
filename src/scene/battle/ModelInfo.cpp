#include "scene/battle/ModelInfo.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/Gizmos.h"

namespace vorpel {

void ModelInfo::Describe(Class<ModelInfo, Behaviour>& c) {
    c.Field<&ModelInfo::isShowNormal>("isShowNormal", Authored);
    c.Field<&ModelInfo::isShowTangent>("isShowTangent", Authored);
    c.Field<&ModelInfo::length>("length", Authored);
}
VORPEL_REGISTER(ModelInfo);

void ModelInfo::OnDrawGizmos(Gizmos& gizmos) {
    const auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;

    const Matrix toWorld = Compose(transform().Position(), transform().Rotation(), transform().LossyScale());
    const auto drawRay = [&](const Vertex& vertex, const Vector3& direction, const Color& color) {
        const Vector3 from = MultiplyPoint(toWorld, vertex.position);
        gizmos.color = color;
        gizmos.DrawLine(from, from + Normalized(MultiplyVector(toWorld, direction)) * length);
    };
    for (const Vertex& vertex : filter->sharedMesh->Vertices()) {
        if (isShowNormal) drawRay(vertex, vertex.normal, Color::green);
        if (isShowTangent) drawRay(vertex, vertex.tangent, Color::red);
    }
}

} // namespace vorpel
