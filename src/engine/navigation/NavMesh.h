#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace vorpel {

/// The ground that an agent of some size can walk on, and the shortest ways across it.
class NavMesh {
public:
    struct Settings {
        float agentRadius = 0.5f;
        float agentHeight = 2;
        float stepHeight = 0.4f;
        float maxSlope = 45;
        float cellSize = 0.25f; ///< The smallest detail of the ground plan that counts.
    };

    /// A point of the mesh with the polygon that it lies on.
    struct Place {
        Vector3 position;
        std::uint32_t polygon = 0;
    };

    /// Builds the mesh from triangles, three corners each, whose front faces are walked on. Throws when the settings
    /// make no sense or nothing is walkable.
    NavMesh(std::span<const Vector3> corners, const Settings& settings);
    ~NavMesh();

    /// The place nearest to a point, among the polygons that reach to within `range` of it.
    std::optional<Place> Nearest(const Vector3& point, float range) const;

    /// The places to walk through in straight lines, `from` first; the polygon of each is that of the leg which it
    /// begins. Where `to` cannot be reached, the way ends as near to it as it can.
    std::vector<Place> FindWay(const Place& from, const Place& to) const;

    /// The point of the ground above or below a place.
    Vector3 OnGround(const Place& place) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    Vector3 lowest;
    Vector3 highest;
};

} // namespace vorpel
