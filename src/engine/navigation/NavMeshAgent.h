#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

class NavMeshSurface;

/// Walks its object to a destination, the shortest way over the surface that it stands on. Agents do not give way to
/// each other. Whoever else moves the object only makes the agent find its way from there.
class NavMeshAgent final : public Behaviour {
public:
    static void Describe(Class<NavMeshAgent, Behaviour>& c);

    /// Without one, where the agent is.
    Vector3 Destination() const { return destination.value_or(NextPosition()); }

    /// The way is found in the next update. Disabling the agent drops it.
    void SetDestination(const Vector3& point);
    void ResetPath();

    /// Where the agent's walk has brought it.
    Vector3 NextPosition() const { return transform().Position(); }

    /// Along the way; 0 until that has been found.
    float RemainingDistance() const { return remainingDistance; }

    void Update() override;
    void OnDisable() override { ResetPath(); }

    float speed = 3.5f;
    float angularSpeed = 360; ///< Degrees a second. At 0 the agent leaves its object's rotation alone.
    float stoppingDistance = 0;
    bool autoBraking = true; ///< Slows down towards the end of the way.

private:
    bool IsWayGood() const;
    void FindWay();
    void Walk(float distance);
    void TurnTowards(Vector3 heading);

    std::optional<Vector3> destination;
    Ref<NavMeshSurface> surface;
    std::shared_ptr<const NavMesh> mesh; ///< That the way was found on.
    std::vector<NavMesh::Place> way;     ///< What is left of it, backwards: the agent is at the last place.
    float remainingDistance = 0;
    Vector3 leftAt;
};

} // namespace vorpel
