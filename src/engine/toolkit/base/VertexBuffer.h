#pragma once

#include <span>

#include "engine/base/Rect.h"
#include "engine/object/Object.h"
#include "engine/render/Geometry.h"

namespace vorpel {

/// The triangles that a graphic fills in, in its own space.
class VertexBuffer : public Record, public Geometry {
public:
    static void Describe(Class<VertexBuffer, Record>& c);

    using Geometry::AddQuad;

    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }

    void AddVertex(const Vertex& vertex) { vertices.push_back(vertex); }
    void AddVertex(Vector2 position, Color32 color, Vector2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    /// Bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, Color32 color, const Rect& uv);

    /// Replaces everything by a list of three vertices a triangle.
    void SetTriangles(std::span<const Vertex> stream);
};

/// A buffer's triangles as a list of three vertices each, for effects to work on and hand to `SetTriangles`. The list
/// comes from a pool and goes back to it.
class VertexStream {
public:
    explicit VertexStream(const VertexBuffer& buffer);
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;
    ~VertexStream();

    std::vector<Vertex> vertices;
};

} // namespace vorpel
