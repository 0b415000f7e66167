#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace vorpel {
namespace {

Static<std::vector<NavMeshSurface*>> enabledSurfaces;

void AppendTriangles(std::vector<Vector3>& corners, const Mesh& mesh, const Matrix& toWorld) {
    const std::size_t first = corners.size();
    for (const std::uint32_t index : mesh.Indices()) {
        corners.push_back(MultiplyPoint(toWorld, mesh.Vertices()[index].position));
    }
    // A mirrored object's triangles run the other way round.
    if (glm::determinant(toWorld) < 0) std::reverse(corners.begin() + first, corners.end());
}

void Gather(std::vector<Vector3>& corners, const GameObject& object) {
    if (object.GetComponent<NavMeshAgent>()) return;
    if (const auto* filter = object.GetComponent<MeshFilter>(); filter && filter->sharedMesh) {
        AppendTriangles(corners, *filter->sharedMesh, object.transform().LocalToWorld());
    }
    for (const BoxCollider* collider : object.GetComponents<BoxCollider>()) {
        if (!collider->IsEnabled()) continue;
        const Box box = collider->InWorld();
        AppendTriangles(corners, *Mesh::Of(Primitive::Cube), Compose(box.center, box.rotation, 2.0f * box.halfSize));
    }
    for (const Transform* child : object.transform().Children()) {
        if (child->gameObject().ActiveSelf()) Gather(corners, child->gameObject());
    }
}

template <float NavMesh::Settings::* setting>
void DescribeSetting(Class<NavMeshSurface, Behaviour>& c, std::string_view name) {
    c.Property(
        name, [](NavMeshSurface& self) { return self.settings.*setting; },
        [](NavMeshSurface& self, float value) { self.settings.*setting = value; }, Authored | Scripted);
}

} // namespace

void NavMeshSurface::Describe(Class<NavMeshSurface, Behaviour>& c) {
    DescribeSetting<&NavMesh::Settings::agentRadius>(c, "agentRadius");
    DescribeSetting<&NavMesh::Settings::agentHeight>(c, "agentHeight");
    DescribeSetting<&NavMesh::Settings::stepHeight>(c, "stepHeight");
    DescribeSetting<&NavMesh::Settings::maxSlope>(c, "maxSlope");
    DescribeSetting<&NavMesh::Settings::cellSize>(c, "cellSize");
    c.Method<&NavMeshSurface::Build>("Build");
}
VORPEL_REGISTER_ENGINE(NavMeshSurface);

NavMeshSurface* NavMeshSurface::Near(const Vector3& point, float range) {
    NavMeshSurface* nearest = nullptr;
    for (NavMeshSurface* surface : *enabledSurfaces) {
        const auto place = surface->mesh ? surface->mesh->Nearest(point, range) : std::nullopt;
        if (!place || glm::distance(place->position, point) > range) continue;
        range = glm::distance(place->position, point);
        nearest = surface;
    }
    return nearest;
}

void NavMeshSurface::Build() {
    std::vector<Vector3> corners;
    Gather(corners, gameObject());
    try {
        mesh = std::make_shared<NavMesh>(corners, settings);
    } catch (const Error& failure) {
        throw Error("NavMeshSurface on \"{}\": {}", Name(), failure.what());
    }
}

void NavMeshSurface::OnEnable() {
    enabledSurfaces->push_back(this);
}

void NavMeshSurface::Start() {
    if (!mesh) Build();
}

void NavMeshSurface::OnDisable() {
    std::erase(*enabledSurfaces, this);
}

} // namespace vorpel
