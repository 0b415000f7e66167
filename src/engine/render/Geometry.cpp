/*
 * Builds the primitive shapes as vertices and triangles. `AddPatch` lays a grid over the unit
 * square and asks a function for the vertex at each grid point; the faces, the sphere and the
 * cylinder differ in that function. Quads share no vertices, so a cube's faces keep their own
 * normals.
 */
#include "engine/render/Geometry.h"

namespace vorpel {
namespace {

constexpr float radius = 0.5f;
constexpr int slices = 24;
constexpr int stacks = 16;

Vertex SurfacePoint(const Vector3& position, const Vector3& normal, Vector2 uv) {
    return {.position = position, .normal = normal, .uv0 = {uv, 0, 0}, .uv1 = {uv, 0, 0}};
}

/// Covers the texture's square with quads. `pointAt` is seen from the front when u runs right and v up.
template <class Function>
void AddPatch(Geometry& geometry, int columns, int rows, Function pointAt) {
    const auto at = [&](int column, int row) { return pointAt(Vector2(column, row) / Vector2(columns, rows)); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            geometry.AddQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
        }
    }
}

void AddFace(Geometry& geometry, const Vector3& normal, float fromCenter) {
    // An upright normal cannot take `axis::up` too, as the cross product would be zero and the
    // face would shrink to a line. For the quad, (0, 0, -1) and (0, 1, 0) give (1, 0, 0), so u
    // runs along x.
    const Vector3 up = normal.y == 0 ? axis::up : axis::forward;
    const Vector3 right = glm::cross(normal, up);
    AddPatch(geometry, 1, 1, [&](Vector2 uv) {
        return SurfacePoint(normal * fromCenter + right * (uv.x - radius) + up * (uv.y - radius), normal, uv);
    });
}

Vector3 Around(float turns) {
    return {std::cos(2 * pi * turns), 0, std::sin(2 * pi * turns)};
}

void AddSphere(Geometry& geometry) {
    AddPatch(geometry, slices, stacks, [](Vector2 uv) {
        // v climbs from the bottom pole, where the normal is -y, past the equator at 0.5 to the
        // top.
        const Vector3 normal = Around(uv.x) * std::sin(pi * uv.y) - axis::up * std::cos(pi * uv.y);
        return SurfacePoint(normal * radius, normal, uv);
    });
}

void AddCylinder(Geometry& geometry) {
    AddPatch(geometry, slices, 1, [](Vector2 uv) {
        return SurfacePoint(Around(uv.x) * radius + axis::up * (uv.y - radius), Around(uv.x), uv);
    });
    for (const Vector3& normal : {axis::up, -axis::up}) {
        AddPatch(geometry, slices, 1, [&](Vector2 uv) {
            // The top cap runs from rim to centre, the bottom one from centre to rim. The swap
            // keeps the corners clockwise as seen from outside.
            const Vector3 outward = Around(uv.x) * radius * (normal.y > 0 ? 1 - uv.y : uv.y);
            return SurfacePoint(outward + normal * radius, normal, Vector2(outward.x, outward.z) + radius);
        });
    }
}

} // namespace

Geometry Geometry::Of(Primitive primitive) {
    Geometry geometry;
    switch (primitive) {
        case Primitive::Quad: AddFace(geometry, -axis::forward, 0); break;
        case Primitive::Plane: AddFace(geometry, axis::up, 0); break;
        case Primitive::Sphere: AddSphere(geometry); break;
        case Primitive::Cylinder: AddCylinder(geometry); break;
        case Primitive::Cube:
            for (const Vector3& normal : {axis::right, axis::up, axis::forward}) {
                AddFace(geometry, normal, radius);
                AddFace(geometry, -normal, radius);
            }
    }
    return geometry;
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles use corners a and c. With 4 vertices already there, the indices are 4, 5, 6,
    // 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace vorpel
