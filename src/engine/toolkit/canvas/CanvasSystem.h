#pragma once

#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/canvas/CanvasBatch.h"
#include "engine/world/World.h"

namespace vorpel {

/// The UI's share of the frame: pointer events, layout, rebuilds and drawing. It works from change counts, so a frame
/// in which nothing changed costs the same for any number of graphics.
class CanvasSystem : public System, public Drawable {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Camera* camera = nullptr;
    };

    static CanvasSystem& Get() { return World::Use<CanvasSystem>(); }

    CanvasSystem() { SetDrawn(true); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void QueueRebuild(Graphic& graphic) { dirtyGraphics.emplace_back(&graphic); }

    /// Which graphics there are, their order, or what they inherit has changed.
    void NoteTreeChange() { ++treeChanges; }

    /// The mesh, material or tint of a graphic has changed.
    void NoteLookChange() { ++lookChanges; }

    /// Stays the same for as long as nothing changes what is drawn where.
    std::uint64_t Stamp() const;

    /// Does the layouts and rebuilds that are due, ahead of their turn.
    void UpdateNow();

    /// The topmost graphic that takes a pointer there.
    Hit Raycast(Vector2 screenPoint);

    void Run(Stage stage) override;
    void AddToCamera(const Camera& camera, DrawList& list) override;
    void AddToOverlay(DrawList& list) override;

private:
    void FitCanvases();
    void LayOut();
    void RebuildGraphics();
    void RefreshBatches();
    void CollectMembers();
    CanvasBatch& BeginBatch(Canvas& canvas);
    void Collect(GameObject& object, CanvasBatch* batch, CanvasBatch::Member inherited);

    std::vector<Ref<Canvas>> canvases; ///< The enabled ones.
    std::vector<Ref<Canvas>> sorted;   ///< Those that draw a batch, by sorting order and then as the trees go.
    std::vector<Ref<Graphic>> dirtyGraphics;
    std::vector<Ref<Graphic>> rebuilding;
    std::uint64_t treeChanges = 0;
    std::uint64_t lookChanges = 0;
    std::uint64_t collectedAt = 0;
    std::uint64_t refreshedAt = 0;
};

} // namespace vorpel
