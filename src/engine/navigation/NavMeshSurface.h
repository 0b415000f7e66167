#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// The ground for agents: a navigation mesh built from the meshes and box colliders on and below its object, those of
/// agents aside. It is built at the start step, and does not follow later changes until `Build` is called again.
class NavMeshSurface final : public Behaviour {
public:
    static void Describe(Class<NavMeshSurface, Behaviour>& c);

    /// The enabled surface whose mesh comes nearest to the point, within `range`; null when there is none.
    static NavMeshSurface* Near(const Vector3& point, float range);

    /// Throws, keeping the old mesh, when none can be built.
    void Build();

    /// Null until it has been built, and while the surface is disabled.
    std::shared_ptr<const NavMesh> GetMesh() const { return IsActiveAndEnabled() ? mesh : nullptr; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    NavMesh::Settings settings;

private:
    std::shared_ptr<const NavMesh> mesh;
};

} // namespace vorpel
