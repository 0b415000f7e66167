/*
 * Maps layer names to numbers through a table of 32 strings that the world's kernel holds; looking
 * up an unknown name also claims a slot for it.
 */
#include "engine/world/Layers.h"

#include "engine/world/World.h"

namespace vorpel {
namespace {

constexpr int firstFreeLayer = 8;

} // namespace

void Layers::Describe(Class<Layers>& c) {
    c.Name("LayerMask");
    c.Doc(
        "The 32 layers by name: 0 is \"Default\", 5 \"UI\", and names from 8 up are given out as they are asked for.");
    c.Method<&Layers::FromName>("NameToLayer")
        .Doc("name",
             "The layer of `name`, taking the first free one from 8 up for a new name; \"\" is 0. Error if none is "
             "free.");
    c.Method<&Layers::NameOf>("LayerToName")
        .Doc("layer", "The name of `layer`, 0 to 31; \"\" for one without a name or out of range.");
}
VORPEL_REGISTER_ENGINE(Layers);

int Layers::FromName(const std::string& name) {
    // Without this, "" would match the first unnamed slot, which is 1.
    if (name.empty()) return standard;
    auto& names = World::Kernel().layers.names;
    auto layer = std::find(names.begin(), names.end(), name);
    // An empty string marks a free slot. In a fresh table the first new name gets 8 and the second
    // 9; 1 to 4, 6 and 7 have no name either, but are passed over.
    if (layer == names.end()) layer = std::find(names.begin() + firstFreeLayer, names.end(), "");
    if (layer == names.end()) throw Error("No layer is left for \"{}\"", name);
    *layer = name;
    return static_cast<int>(layer - names.begin());
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < count ? World::Kernel().layers.names[layer] : "";
}

} // namespace vorpel
