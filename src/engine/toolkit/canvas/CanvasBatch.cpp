/*
 * Keeps a world-space copy of its members' meshes and turns it into as few draw calls as their
 * order allows. `Refresh` compares what each part was made from with the member's present state,
 * rewrites changed parts in place while their shape holds, and otherwise assembles the whole mesh
 * again. It then joins neighbouring parts into runs, which `AddTo` hands to the draw list. `parts`
 * and `members` must match index by index, so `Refresh` has to follow a change of `members` before
 * the runs are drawn.
 */
#include "engine/toolkit/canvas/CanvasBatch.h"

namespace vorpel {
namespace {

/// What a member draws: nothing while it is faded out.
const Geometry& ShapeOf(const CanvasBatch::Member& member) {
    // Static, because the function returns a reference to it.
    static const Geometry nothing;
    if (member.alpha * member.graphic->Tint().a > 0) return member.graphic->GetBuilt().mesh;
    return nothing;
}

/// Only positions move. Normals and tangents carry whatever a shader wants of them.
void AppendInWorld(const CanvasBatch::Member& member, const Color& tint, std::vector<Vertex>& vertices) {
    const Matrix& toWorld = member.graphic->transform().LocalToWorld();
    // White would leave the colours as they are, so the conversion to floats and back is skipped.
    const bool isTinted = tint != Color::white;
    for (const Vertex& local : ShapeOf(member).vertices) {
        Vertex& vertex = vertices.emplace_back(local);
        vertex.position = MultiplyPoint(toWorld, local.position);
        if (isTinted) vertex.color = ToColor32(ToColor(local.color) * tint);
    }
}

} // namespace

// The group's alpha is folded into the tint: 0.8 under a group at 0.5 gives 0.4, so a fading group
// changes the source of every member it covers. Material, texture and mask are left out because
// `JoinRuns` reads them afresh.
CanvasBatch::Source CanvasBatch::SourceOf(const Member& member) {
    const Graphic& graphic = *member.graphic;
    return {graphic.Id(), graphic.GetBuilt().meshVersion, graphic.transform().Version(),
            graphic.Tint().WithAlpha(graphic.Tint().a * member.alpha)};
}

void CanvasBatch::Refresh() {
    // A patch that gives up halfway does no harm, since assembling writes all parts anew.
    if (!mesh || !PatchParts()) AssembleParts();
    JoinRuns();
}

bool CanvasBatch::PatchParts() {
    if (parts.size() != members.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Source source = SourceOf(members[i]);
        if (source == parts[i].source) continue;
        // Fading to 0 or back from it also ends here for a graphic with vertices, as its shape
        // changes to or from the empty one.
        if (!Fits(parts[i], ShapeOf(members[i]))) return false;
        parts[i].source = source;
        scratch.vertices.clear();
        AppendInWorld(members[i], source.tint, scratch.vertices);
        if (!scratch.vertices.empty()) mesh->UpdateVertices(parts[i].firstVertex, scratch.vertices);
    }
    return true;
}

// The mesh holds indices moved by `firstVertex`: in a part starting at vertex 8, the shape's index
// 2 must be found as 10. `std::equal` with both ends given also compares the lengths.
bool CanvasBatch::Fits(const Part& part, const Geometry& shape) const {
    const auto placed = mesh->Indices().subspan(part.indices.first, part.indices.count);
    const auto isSameCorner = [&](std::uint32_t own, std::uint32_t shared) { return own + part.firstVertex == shared; };
    return shape.vertices.size() == part.vertexCount &&
           std::equal(shape.indices.begin(), shape.indices.end(), placed.begin(), placed.end(), isSameCorner);
}

void CanvasBatch::AssembleParts() {
    const auto countOf = [](const auto& list) { return static_cast<std::uint32_t>(list.size()); };
    scratch.Clear();
    parts.clear();
    for (const Member& member : members) {
        const Geometry& shape = ShapeOf(member);
        // The counts are taken before the vertices are appended, so that they mark where this part
        // starts.
        const Part& part = parts.emplace_back(Part{SourceOf(member),
                                                   countOf(scratch.vertices),
                                                   countOf(shape.vertices),
                                                   {countOf(scratch.indices), countOf(shape.indices)}});
        AppendInWorld(member, part.source.tint, scratch.vertices);
        for (const std::uint32_t index : shape.indices) scratch.indices.push_back(part.firstVertex + index);
    }
    if (!mesh) mesh = Make<Mesh>();
    mesh->Set(scratch);
}

// Only neighbours join, which keeps the drawing order: materials A, A, B, A make three runs.
void CanvasBatch::JoinRuns() {
    runs.clear();
    for (size_t i = 0; i < parts.size(); ++i) {
        // A part without indices doesn't split its neighbours.
        if (parts[i].indices.count == 0) continue;
        const Graphic::Built& built = members[i].graphic->GetBuilt();
        if (!runs.empty() && runs.back().material == built.material && runs.back().texture == built.texture &&
            runs.back().mask.Get() == members[i].mask) {
            // Adding the count is enough because parts lie end to end in the index list: 6, 0 and
            // 12 indices make one run of 18.
            runs.back().indices.count += parts[i].indices.count;
        } else {
            runs.push_back({built.material, built.texture, members[i].mask, parts[i].indices});
        }
    }
}

void CanvasBatch::AddTo(DrawList& list, const DrawOrder& order, const Camera* camera) const {
    if (!mesh) return;
    for (const Run& run : runs) {
        DrawItem item{.mesh = mesh.Get(),
                      .indices = run.indices,
                      .material = run.material.Get(),
                      .mainTexture = run.texture.Get()};
        // The mask's area is asked for on each draw, so a moving mask needs no new vertices.
        if (run.mask) item.scissor = run.mask->VisibleArea(camera);
        list.Add(item, order);
    }
}

} // namespace vorpel
