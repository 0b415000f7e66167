/*
 * Fills indexed meshes for graphics and unrolls them into plain triangle lists for effects. An
 * effect makes a `VertexStream` from a buffer, edits its vertices and passes them to
 * `SetTriangles`, which replaces the buffer's content. Streams borrow their storage from a shared
 * pool of emptied vectors, so repeated rebuilds can reuse the capacity.
 */
#include "engine/toolkit/base/VertexBuffer.h"

#include <numeric>

#include "engine/object/Class.h"

namespace vorpel {
namespace {

Static<std::vector<std::vector<Vertex>>> spareStreams;

} // namespace

void VertexBuffer::Describe(Class<VertexBuffer, Record>& c) {
    c.Doc("The vertices and triangles that a graphic fills in when its mesh is rebuilt, in its own space.");
    c.Constructor<>().Doc("Makes an empty buffer.");
    c.Property<&VertexBuffer::VertexCount>("currentVertCount").Doc("How many vertices have been added so far.");
    c.Method("Clear", [](VertexBuffer& self) {
         self.Clear();
     }).Doc("Drops every vertex and triangle, so that the mesh can be filled again.");
}
VORPEL_REGISTER_TOOLKIT(VertexBuffer);

void VertexBuffer::AddVertex(Vector2 position, Color32 color, Vector2 uv) {
    vertices.push_back({.position{position, 0}, .color = color, .uv0{uv, 0, 0}});
}

// Indices count from the vertices already there: with 4 present, the triangles are 4, 5, 6 and 6,
// 7, 4.
void VertexBuffer::AddQuad(const Rect& area, Color32 color, const Rect& uv) {
    const std::uint32_t first = VertexCount();
    AddVertex(area.Min(), color, uv.Min());
    AddVertex({area.x, area.YMax()}, color, {uv.x, uv.YMax()});
    AddVertex(area.Max(), color, uv.Max());
    AddVertex({area.XMax(), area.y}, color, {uv.XMax(), uv.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

// `stream` must not view this buffer's own vertices, since `assign` overwrites them while reading.
void VertexBuffer::SetTriangles(std::span<const Vertex> stream) {
    vertices.assign(stream.begin(), stream.end());
    // Leftover vertices get no triangle: 7 vertices give 6 indices.
    indices.resize(stream.size() - stream.size() % 3);
    std::iota(indices.begin(), indices.end(), 0u);
}

VertexStream::VertexStream(const VertexBuffer& buffer) {
    if (!spareStreams->empty()) {
        vertices = std::move(spareStreams->back());
        spareStreams->pop_back();
    }
    // Shared corners are copied once for each use, so a quad's 4 vertices become 6.
    vertices.reserve(buffer.indices.size());
    for (const std::uint32_t index : buffer.indices) vertices.push_back(buffer.vertices[index]);
}

VertexStream::~VertexStream() {
    // Clearing keeps the capacity, which is what the pool is for.
    vertices.clear();
    spareStreams->push_back(std::move(vertices));
}

} // namespace vorpel
