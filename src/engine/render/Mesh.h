#pragma once

#include <span>
#include <vector>

#include "engine/object/Class.h"
#include "engine/render/ChangedRange.h"
#include "engine/render/Geometry.h"

namespace vorpel {

class GpuMesh;

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents; ///< Half the size.
};

/// A run of a mesh's indices.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Triangles, whose front is the side from which they run clockwise. Changes go to the GPU when it is next drawn.
class Mesh : public Object {
public:
    static void Describe(Class<Mesh, Object>& c);

    Mesh();
    ~Mesh() override;

    /// A mesh of bare positions.
    static Ref<Mesh> Of(std::span<const Vector3> positions, std::span<const std::uint32_t> indices);

    /// One mesh for each, which all its users share.
    static Ref<Mesh> Of(Primitive primitive);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }

    /// Copies into the memory that the mesh has. Throws, changing nothing, when an index names no vertex.
    void Set(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices);
    void Set(const Geometry& geometry) { Set(geometry.vertices, geometry.indices); }

    /// Overwrites some of the vertices; only those go to the GPU again.
    void UpdateVertices(size_t first, std::span<const Vertex> replacements);

    void Clear() { Set({}, {}); }
    void RecalculateNormals();

    /// The parts that a renderer's materials draw, one each. It is one part again once its triangle count changes.
    size_t PartCount() const { return std::max<size_t>(parts.size(), 1); }
    IndexRange Part(size_t index) const;
    void SetPartSizes(const std::vector<std::uint32_t>& indexCounts);

    /// Around the vertices, unless set since they changed: a shader that moves vertices needs more room.
    const Bounds& GetBounds();
    void SetBounds(const Bounds& value) { bounds = value; }

    /// The mesh on the GPU, brought up to date.
    GpuMesh& Resident();

    Ref<Object> Clone() override;

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<IndexRange> parts;
    std::optional<Bounds> bounds;

    std::unique_ptr<GpuMesh> resident;
    bool isUploaded = false;
    ChangedRange changedVertices;
};

} // namespace vorpel
