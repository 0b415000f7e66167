#include "engine/world/Layers.h"

#include "engine/world/World.h"

namespace vorpel {
namespace {

constexpr int firstFreeLayer = 8;

} // namespace

void Layers::Describe(Class<Layers>& c) {
    c.Name("LayerMask");
    c.Method<&Layers::FromName>("NameToLayer");
    c.Method<&Layers::NameOf>("LayerToName");
}
VORPEL_REGISTER_ENGINE(Layers);

int Layers::FromName(const std::string& name) {
    if (name.empty()) return standard;
    auto& names = World::Kernel().layers.names;
    auto layer = std::find(names.begin(), names.end(), name);
    if (layer == names.end()) layer = std::find(names.begin() + firstFreeLayer, names.end(), "");
    if (layer == names.end()) throw Error("No layer is left for \"{}\"", name);
    *layer = name;
    return static_cast<int>(layer - names.begin());
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < count ? World::Kernel().layers.names[layer] : "";
}

} // namespace vorpel
