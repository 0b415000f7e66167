/*
 * Collects the triangles of an object and its children and keeps the navigation mesh built from
 * them. `Build` gathers world-space corners and replaces the mesh; `Start` calls it unless a mesh
 * is there already. Enabled surfaces are listed in a shared registry, where agents look for the
 * one nearest to them through `Near`.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace vorpel {
namespace {

// Holds plain pointers without ownership, so every `OnEnable` must be matched by an `OnDisable`
// before the surface goes.
Static<std::vector<NavMeshSurface*>> enabledSurfaces;

void AppendTriangles(std::vector<Vector3>& corners, const Mesh& mesh, const Matrix& toWorld) {
    // Marks where this mesh's corners begin, so that the reversal below leaves earlier ones alone.
    // Reversing the whole stretch keeps the groups of three: a b c d e f becomes f e d c b a, two
    // triangles, each turned over.
    const std::size_t first = corners.size();
    for (const std::uint32_t index : mesh.Indices()) {
        corners.push_back(MultiplyPoint(toWorld, mesh.Vertices()[index].position));
    }
    // A mirrored object's triangles run the other way round.
    if (glm::determinant(toWorld) < 0) std::reverse(corners.begin() + first, corners.end());
}

void Gather(std::vector<Vector3>& corners, const GameObject& object) {
    // Leaves out the agent's children too, so that no agent becomes an obstacle or a floor in the
    // mesh.
    if (object.GetComponent<NavMeshAgent>()) return;
    // An object with both a mesh and a box adds both; where they overlap, their cells merge.
    if (const auto* filter = object.GetComponent<MeshFilter>(); filter && filter->sharedMesh) {
        AppendTriangles(corners, *filter->sharedMesh, object.transform().LocalToWorld());
    }
    for (const BoxCollider* collider : object.GetComponents<BoxCollider>()) {
        if (!collider->IsEnabled()) continue;
        const Box box = collider->InWorld();
        // The scale is the full length of the sides: half sizes of 1, 0.5 and 2 give 2, 1 and 4.
        AppendTriangles(corners, *Mesh::Of(Primitive::Cube), Compose(box.center, box.rotation, 2.0f * box.halfSize));
    }
    for (const Transform* child : object.transform().Children()) {
        if (child->gameObject().ActiveSelf()) Gather(corners, child->gameObject());
    }
}

// The setting is a template argument, so the two functions need no captures. Writing one changes
// only `settings`; the mesh in use stays as it was built.
template <float NavMesh::Settings::* setting>
MemberOptions DescribeSetting(Class<NavMeshSurface, Behaviour>& c, std::string_view name) {
    return c.Property(
        name, [](NavMeshSurface& self) { return self.settings.*setting; },
        [](NavMeshSurface& self, float value) { self.settings.*setting = value; }, Authored | Scripted);
}

} // namespace

void NavMeshSurface::Describe(Class<NavMeshSurface, Behaviour>& c) {
    c.Doc(
        "The ground for agents, built at its start from the meshes and box colliders on and below its object, agents' "
        "aside.");
    DescribeSetting<&NavMesh::Settings::agentRadius>(c, "agentRadius")
        .Doc(
            "How far from walls and edges an agent's middle keeps, in world units; 0.5 at first. Takes effect at "
            "`Build`.");
    DescribeSetting<&NavMesh::Settings::agentHeight>(c, "agentHeight")
        .Doc(
            "The headroom an agent needs to pass under something, in world units; 2 at first. Takes effect at "
            "`Build`.");
    DescribeSetting<&NavMesh::Settings::stepHeight>(c, "stepHeight")
        .Doc("The highest step an agent climbs, in world units; 0.4 at first. Takes effect at `Build`.");
    DescribeSetting<&NavMesh::Settings::maxSlope>(c, "maxSlope")
        .Doc("The steepest ground an agent walks on, in degrees from level; 45 at first. Takes effect at `Build`.");
    DescribeSetting<&NavMesh::Settings::cellSize>(c, "cellSize")
        .Doc(
            "The smallest detail of the ground plan that counts, in world units; 0.25 at first. Smaller is finer and "
            "slower.");
    c.Method<&NavMeshSurface::Build>("Build").Doc(
        "Builds the mesh again from the ground as it is now; where none can be built it is an error, and the old mesh "
        "stays.");
}
VORPEL_REGISTER_ENGINE(NavMeshSurface);

NavMeshSurface* NavMeshSurface::Near(const Vector3& point, float range) {
    NavMeshSurface* nearest = nullptr;
    for (NavMeshSurface* surface : *enabledSurfaces) {
        // An enabled surface has no mesh until its `Start`, or after a build that failed; it is
        // passed over.
        const auto place = surface->mesh ? surface->mesh->Nearest(point, range) : std::nullopt;
        // `NavMesh::Nearest` searches a box, whose corners lie beyond `range`, so the true
        // distance is checked here.
        if (!place || glm::distance(place->position, point) > range) continue;
        // Each hit narrows the search: after one at 2 units, a surface at 2.5 no longer counts. At
        // equal distances the surface enabled later wins.
        range = glm::distance(place->position, point);
        nearest = surface;
    }
    return nearest;
}

void NavMeshSurface::Build() {
    std::vector<Vector3> corners;
    Gather(corners, gameObject());
    try {
        // The new mesh is complete before it is assigned, so a throw leaves the old one in place.
        // Its new address is how agents notice that their way is out of date.
        mesh = std::make_shared<NavMesh>(corners, settings);
    } catch (const Error& failure) {
        throw Error("NavMeshSurface on \"{}\": {}", Name(), failure.what());
    }
}

void NavMeshSurface::OnEnable() {
    enabledSurfaces->push_back(this);
}

void NavMeshSurface::Start() {
    // Keeps a mesh that a script has built before the first update.
    if (!mesh) Build();
}

void NavMeshSurface::OnDisable() {
    std::erase(*enabledSurfaces, this);
}

} // namespace vorpel
