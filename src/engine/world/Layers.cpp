#include "engine/world/Layers.h"

#include "engine/object/Class.h"

namespace vorpel {
namespace {

constexpr int firstFreeLayer = 8;

struct LayerNames {
    LayerNames() {
        names[Layers::standard] = "Default";
        names[Layers::ui] = "UI";
    }

    std::array<std::string, Layers::count> names;
};

Static<LayerNames> layers;

} // namespace

void Layers::Describe(Class<Layers>& c) {
    c.Name("LayerMask");
    c.Method<&Layers::FromName>("NameToLayer");
    c.Method<&Layers::NameOf>("LayerToName");
}
VORPEL_REGISTER_ENGINE(Layers);

int Layers::FromName(const std::string& name) {
    if (name.empty()) return standard;
    auto& names = layers->names;
    auto layer = std::find(names.begin(), names.end(), name);
    if (layer == names.end()) layer = std::find(names.begin() + firstFreeLayer, names.end(), "");
    if (layer == names.end()) throw Error("No layer is left for \"{}\"", name);
    *layer = name;
    return static_cast<int>(layer - names.begin());
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < count ? layers->names[layer] : "";
}

} // namespace vorpel
