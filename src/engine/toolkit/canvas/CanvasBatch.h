#pragma once

#include "engine/render/DrawList.h"
#include "engine/toolkit/canvas/Graphic.h"
#include "engine/toolkit/canvas/RectMask.h"

namespace vorpel {

/// The graphics of one sorting order, copied into one mesh in world space. Neighbours with the same material and
/// texture are one draw call. A graphic that moves, fades or is rebuilt to the same shape rewrites only its own part.
class CanvasBatch {
public:
    /// A graphic with what it inherits from the objects above it.
    struct Member {
        Graphic* graphic = nullptr;
        RectMask* mask = nullptr;
        float alpha = 1;
    };

    /// Follows `members` and their graphics.
    void Refresh();

    void AddTo(DrawList& list, const DrawOrder& order, const Camera* camera) const;

    /// In drawing order. The canvas system fills it anew whenever a graphic may have come or gone.
    std::vector<Member> members;

private:
    /// What a member's part of the mesh was made from.
    struct Source {
        int graphicId = 0;
        std::uint32_t meshVersion = 0;
        std::uint32_t placeVersion = 0;
        Color tint;

        bool operator==(const Source&) const = default;
    };

    struct Part {
        Source source;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        IndexRange indices;
    };

    /// One draw call.
    struct Run {
        Ref<Material> material;
        Ref<Texture> texture;
        Ref<RectMask> mask;
        IndexRange indices;
    };

    static Source SourceOf(const Member& member);

    bool PatchParts();
    bool Fits(const Part& part, const Geometry& shape) const;
    void AssembleParts();
    void JoinRuns();

    Ref<Mesh> mesh;
    Geometry scratch;
    std::vector<Part> parts; ///< One for each member.
    std::vector<Run> runs;
};

} // namespace vorpel
