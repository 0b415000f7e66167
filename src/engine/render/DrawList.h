#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vorpel {

class Camera;

/// One draw call. What it points to must stay until the frame has been drawn.
struct DrawItem {
    Mesh* mesh = nullptr;
    IndexRange indices;
    Material* material = nullptr;              ///< Null draws plain magenta.
    Texture* mainTexture = nullptr;            ///< In place of the material's "_MainTex".
    const PropertyBlock* properties = nullptr; ///< In place of the material's values.
    Matrix toWorld{1};                         ///< On the overlay, the world is the screen in pixels.
    std::optional<PixelRect> scissor;

    /// What a renderer adds of its own accord, such as its lightmap: values that rank between the two above, and a
    /// keyword.
    const PropertyBlock* addedProperties = nullptr;
    PropertyId addedKeyword;
};

/// When an item is drawn. Opaque queues come before the others. Among either, items go by sorting order, then queue,
/// then distance (opaque ones from the nearest, others from the farthest), and last in the order they were added.
struct DrawOrder {
    int sortingOrder = 0;
    int queue = render_queue::transparent;
    float distance = 0; ///< From the camera, along its view.
};

/// What one camera, or the overlay, draws in this frame. It keeps its memory from frame to frame.
class DrawList {
public:
    void Add(const DrawItem& item, const DrawOrder& order);

    void Clear();

    /// Calls `draw` with every item in its turn.
    template <class Function>
    void ForEachSorted(Function draw) {
        Sort();
        for (const Turn& turn : turns) draw(items[turn.item]);
    }

private:
    struct Turn {
        bool isTransparent;
        int sortingOrder;
        int queue;
        float depth;
        std::uint32_t item;

        auto operator<=>(const Turn&) const = default;
    };

    void Sort();

    std::vector<DrawItem> items;
    std::vector<Turn> turns;
};

/// Something that has things to draw: a renderer, a canvas, the immediate-mode GUI. While it adds items it runs no
/// scripts and destroys nothing.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Adds what this camera sees, minding its culling mask.
    virtual void AddToCamera(const Camera&, DrawList&) {}

    /// Adds what is drawn on the screen after all cameras, without depth.
    virtual void AddToOverlay(DrawList&) {}

    /// Everything of this frame has been drawn. Scripts may run.
    virtual void OnDrawn() {}

protected:
    ~Drawable() { SetDrawn(false); }

    /// Joins or leaves those that every frame asks. They are asked in the order they joined.
    void SetDrawn(bool isDrawn);

private:
    friend class Drawables;

    int slot = -1;
};

/// The drawables that have joined.
class Drawables {
public:
    /// `visit` may make drawables join and leave.
    template <class Function>
    static void ForEach(Function visit) {
        for (size_t i = 0; i < Slots().size(); ++i) {
            if (Drawable* drawable = Slots()[i]) visit(*drawable);
        }
    }

    /// Closes the gaps left by those that went. Not during `ForEach`.
    static void Compact();

private:
    friend Drawable;

    static std::vector<Drawable*>& Slots();
};

} // namespace vorpel
