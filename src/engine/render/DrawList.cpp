/*
 * Collects draw items with a small sort key beside each, so that sorting moves the keys and leaves
 * the items in place. Drawables join a shared list of slots; leaving only empties the slot, so a
 * walk by index goes on undisturbed until `Compact` closes the gaps.
 */
#include "engine/render/DrawList.h"

#include "engine/render/RenderSystem.h"

namespace vorpel {
namespace {

Static<std::vector<Drawable*>> slots;

} // namespace

void DrawList::Add(const DrawItem& item, const DrawOrder& order) {
    if (!item.mesh || item.indices.count == 0) return;
    const bool isTransparent = order.queue > render_queue::lastOpaque;
    // NaN has no order, which would break `std::sort`.
    const float distance = std::isnan(order.distance) ? 0 : order.distance;
    // Distances 2 and 9 become -2 and -9, so the farther transparent item comes first.
    turns.push_back({isTransparent, order.sortingOrder, order.queue, isTransparent ? -distance : distance,
                     static_cast<std::uint32_t>(items.size())});
    items.push_back(item);
}

void DrawList::Clear() {
    items.clear();
    turns.clear();
}

void DrawList::Sort() {
    std::sort(turns.begin(), turns.end());
}

void Drawable::SetDrawn(bool isDrawn) {
    // The list is emptied when the world ends, whoever is still on it.
    const bool wasDrawn = slot >= 0 && slot < std::ssize(*slots) && (*slots)[slot] == this;
    if (isDrawn == wasDrawn) return;
    if (isDrawn) {
        World::Use<RenderSystem>();
        slot = static_cast<int>(slots->size());
        slots->push_back(this);
    } else {
        (*slots)[std::exchange(slot, -1)] = nullptr;
    }
}

std::vector<Drawable*>& Drawables::Slots() {
    return *slots;
}

void Drawables::Compact() {
    if (std::erase(*slots, nullptr) == 0) return;
    int slot = 0;
    // `SetDrawn` finds a drawable by its slot, so the numbers must follow the move.
    for (Drawable* drawable : *slots) drawable->slot = slot++;
}

} // namespace vorpel
