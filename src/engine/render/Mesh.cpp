/*
 * Keeps vertices and indices in main memory, with bounds worked out on demand and a GPU copy that
 * `Resident` brings up to date. `Set` replaces everything and asks for a full upload, whereas
 * `UpdateVertices` and `RecalculateNormals` only widen the run of changed vertices. The lists that
 * scripts see are picked out of the vertices and written back through these same methods.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Graphics.h"

namespace vorpel {
namespace {

Static<std::map<Primitive, Ref<Mesh>>> primitives;

void CheckTriangles(std::span<const std::uint32_t> indices, size_t vertexCount) {
    if (indices.size() % 3 != 0) throw Error("{} indices do not make whole triangles", indices.size());
    // `max` needs at least one element. A mesh without triangles is valid.
    if (indices.empty()) return;
    const std::uint32_t highest = std::ranges::max(indices);
    if (highest >= vertexCount) throw Error("A triangle names vertex {}, but there are {}", highest, vertexCount);
}

template <class T>
void Assign(std::vector<T>& kept, std::span<const T> replacement) {
    // `Set` may be handed the mesh's own list, as when only the triangles or only the positions
    // change, and a vector must not be assigned from itself. Such a span must start at the list's
    // first element to be recognised here.
    if (replacement.data() == kept.data()) return kept.resize(replacement.size());
    kept.assign(replacement.begin(), replacement.end());
}

// Scripts and authored files see the vertices as parallel lists.

template <class T, auto part>
std::vector<T> GetChannel(Mesh& mesh) {
    std::vector<T> values;
    // Texture coordinates are stored with four components; the conversion to `Vector2` drops the
    // last two.
    for (const Vertex& vertex : mesh.Vertices()) values.push_back(T(vertex.*part));
    return values;
}

template <class T, auto part>
void SetChannel(Mesh& mesh, const std::vector<T>& values) {
    std::vector<Vertex> vertices(mesh.Vertices().begin(), mesh.Vertices().end());
    // The count cannot change here, so `vertices` has to be set before the other channels.
    if (values.size() != vertices.size()) throw Error("{} values for {} vertices", values.size(), vertices.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if constexpr (std::same_as<T, Vector2>) {
            vertices[i].*part = {values[i], 0, 0};
        } else {
            vertices[i].*part = values[i];
        }
    }
    // Only vertices are marked as changed, so the indices need no new upload.
    mesh.UpdateVertices(0, vertices);
}

template <class T, auto part>
MemberOptions DescribeChannel(Class<Mesh, Object>& c, std::string_view name) {
    return c.Property(
        name, [](Mesh& self) { return GetChannel<T, part>(self); },
        [](Mesh& self, const std::vector<T>& values) { SetChannel<T, part>(self, values); }, Authored | Scripted);
}

// Vertices that remain keep their normals, colours and texture coordinates; added ones start with
// the defaults. The triangles stay, so going from 8 positions to 4 while a triangle names vertex 7
// is an error, and the mesh is left unchanged.
void SetPositions(Mesh& mesh, const std::vector<Vector3>& positions) {
    std::vector<Vertex> vertices(mesh.Vertices().begin(), mesh.Vertices().end());
    vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
    mesh.Set(vertices, mesh.Indices());
}

} // namespace

static void Describe(Class<Primitive>& c) {
    c.Name("PrimitiveType");
    c.Doc("The shapes that `MeshFilter.CreatePrimitive` makes, each 1 across and centred on the origin.");
    c.Constant("Quad", Primitive::Quad)
        .Doc("A square in the x-y plane that faces along -z, towards a camera looking along z.");
    c.Constant("Plane", Primitive::Plane).Doc("A square in the x-z plane that faces up.");
    c.Constant("Cube", Primitive::Cube).Doc("A cube of six faces, each with its own vertices and normals.");
    c.Constant("Sphere", Primitive::Sphere).Doc("A sphere of 24 slices and 16 stacks.");
    c.Constant("Cylinder", Primitive::Cylinder).Doc("A cylinder along y, 1 high and 1 across, with its ends closed.");
}
VORPEL_REGISTER_ENGINE(Primitive);

void Mesh::Describe(Class<Mesh, Object>& c) {
    using IndexList = std::vector<std::uint32_t>;
    c.Doc("Triangles between vertices, whose front is the side from which they run clockwise. The lists are copies.");
    c.Constructor<>().Doc("A mesh without vertices or triangles.");
    c.Property(
         "vertices", [](Mesh& self) { return GetChannel<Vector3, &Vertex::position>(self); },
         [](Mesh& self, const std::vector<Vector3>& positions) { SetPositions(self, positions); }, Authored | Scripted)
        .Doc("The vertices' positions in the object's space; setting them sets how many vertices there are.");
    c.Property(
         "triangles", [](Mesh& self) { return self.indices; },
         [](Mesh& self, const IndexList& triangles) { self.Set(self.vertices, triangles); }, Authored | Scripted)
        .Doc(
            "Three 0-based vertex indices for each triangle; a count not a multiple of 3, or a missing vertex, is an "
            "error.");
    DescribeChannel<Vector3, &Vertex::normal>(c, "normals")
        .Doc("The direction each vertex faces, for lighting; as many as there are vertices, else an error.");
    DescribeChannel<Color32, &Vertex::color>(c, "colors")
        .Doc("A colour for each vertex, which the shaders multiply in; as many as there are vertices.");
    DescribeChannel<Vector2, &Vertex::uv0>(c, "uv").Doc(
        "The texture coordinates of each vertex, 0 to 1 across a texture; as many as there are vertices.");
    DescribeChannel<Vector2, &Vertex::uv1>(c, "uv2").Doc(
        "The second texture coordinates of each vertex, by which the lit shader reads the lightmap.");
    c.Property<nullptr, &Mesh::SetPartSizes>("parts", Authored)
        .Doc("How many indices each part takes, in order from the first, one part for each of a renderer's materials.");
    c.Property("vertexCount", [](Mesh& self) { return self.vertices.size(); }).Doc("How many vertices it has.");
    c.Method<&Mesh::Clear>("Clear").Doc("Removes every vertex and triangle.");
    c.Method<&Mesh::RecalculateNormals>("RecalculateNormals")
        .Doc("Sets each vertex's normal to the average of its triangles' faces, weighed by their areas.");
}
VORPEL_REGISTER_ENGINE(Mesh);

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

Ref<Mesh> Mesh::Of(std::span<const Vector3> positions, std::span<const std::uint32_t> indices) {
    std::vector<Vertex> vertices;
    for (const Vector3& position : positions) vertices.push_back({position});
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->Set(vertices, indices);
    return mesh;
}

Ref<Mesh> Mesh::Of(Primitive primitive) {
    // A reference into the map, so that the new mesh is kept there. All callers get the same mesh,
    // and a change to it shows wherever it is used.
    Ref<Mesh>& mesh = (*primitives)[primitive];
    if (!mesh) {
        mesh = Make<Mesh>();
        mesh->Set(Geometry::Of(primitive));
    }
    return mesh;
}

void Mesh::Set(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) {
    // Checked before anything is touched, so bad triangles leave the mesh as it was.
    CheckTriangles(newIndices, newVertices.size());
    // Parts are ranges of indices and still fit when the count is the same. Otherwise they are
    // dropped, and the mesh is one part again.
    if (newIndices.size() != indices.size()) parts.clear();
    Assign(vertices, newVertices);
    Assign(indices, newIndices);
    bounds.reset();
    isUploaded = false;
}

void Mesh::UpdateVertices(size_t first, std::span<const Vertex> replacements) {
    if (first + replacements.size() > vertices.size()) throw Error("The mesh has only {} vertices", vertices.size());
    std::ranges::copy(replacements, vertices.begin() + static_cast<ptrdiff_t>(first));
    // Changes to vertices 2 to 4 and then 10 to 11 become one run from 2 to 11, including the
    // unchanged ones between.
    changedVertices.Include(first, replacements.size());
    bounds.reset();
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // The cross product is twice as long as the triangle's area is large, so the plain sum
        // already weighs by area. The clockwise corners (0, 0, 0), (0, 1, 0) and (1, 1, 0) give
        // (0, 0, -1), towards the viewer.
        const Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    // A vertex that no triangle uses has a sum of length 0; the fallback leaves its normal zero
    // instead of dividing by it.
    for (Vertex& vertex : vertices) vertex.normal *= DivideOr(1, glm::length(vertex.normal), 0);
    // The positions are the same, so the bounds stay valid.
    changedVertices.Include(0, vertices.size());
}

IndexRange Mesh::Part(size_t index) const {
    // Without parts, any index gives the whole mesh. With them, `at` throws for an index past the
    // last.
    return parts.empty() ? IndexRange{0, static_cast<std::uint32_t>(indices.size())} : parts.at(index);
}

// The triangles must be set first, as the sizes are measured against them. With 12 indices, the
// sizes 6 and 3 give the ranges 0 to 5 and 6 to 8, and the last 3 indices belong to no part. The
// ranges are gathered aside, so an error keeps the old ones.
void Mesh::SetPartSizes(const std::vector<std::uint32_t>& indexCounts) {
    std::vector<IndexRange> ranges;
    std::uint32_t first = 0;
    for (const std::uint32_t count : indexCounts) {
        // `first` never passes the number of indices, so the subtraction cannot wrap, while a sum
        // of `first` and a huge `count` could.
        if (count % 3 != 0 || count > indices.size() - first) throw Error("The parts do not fit the triangles");
        ranges.push_back({std::exchange(first, first + count), count});
    }
    parts = std::move(ranges);
}

const Bounds& Mesh::GetBounds() {
    if (!bounds) {
        // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
        // An empty mesh gets a box of no size at the origin.
        Vector3 lowest = vertices.empty() ? Vector3() : vertices.front().position;
        Vector3 highest = lowest;
        for (const Vertex& vertex : vertices) {
            lowest = glm::min(lowest, vertex.position);
            highest = glm::max(highest, vertex.position);
        }
        // Stored as the centre and half the size: corners at (0, 0, 0) and (2, 4, 0) give (1, 2,
        // 0) for both.
        bounds = {(lowest + highest) / 2.0f, (highest - lowest) / 2.0f};
    }
    return *bounds;
}

GpuMesh& Mesh::Resident() {
    if (!resident) resident = Graphics::Device().CreateMesh();
    // Taken out before either upload. A full one covers these changes too, and a run left over
    // from a longer vertex list could reach past the end of the new one.
    const ChangedRange changed = std::exchange(changedVertices, {});
    if (!std::exchange(isUploaded, true)) {
        resident->Upload(vertices, indices);
    } else if (changed.count > 0) {
        resident->UpdateVertices(changed.first, Vertices().subspan(changed.first, changed.count));
    }
    return *resident;
}

Ref<Object> Mesh::Clone() {
    const Ref<Mesh> clone = Make<Mesh>();
    clone->SetName(Name());
    clone->Set(vertices, indices);
    // Has to follow `Set`, which drops the parts when the index count changes and forgets the
    // bounds. The GPU copy is not taken along; the clone makes its own when first needed.
    clone->parts = parts;
    clone->bounds = bounds;
    return clone;
}

} // namespace vorpel
