#pragma once

#include <vector>

#include "engine/render/gpu/Vertex.h"

namespace vorpel {

/// Shapes about the origin, one unit across. The quad faces -z, the plane up; the cylinder stands upright.
enum class Primitive { Quad, Plane, Cube, Sphere, Cylinder };

/// Triangles in the making.
struct Geometry {
    static Geometry Of(Primitive primitive);

    /// The corners run clockwise as seen from the front.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace vorpel
