/*
 * Resolves curve names through one static instance, which a manager sets as it wakes and moves its
 * authored list into a map. Lookups read that map and fall back to one shared ease curve, so a
 * caller gets a curve even before a manager wakes.
 */
#include "ui/controls/buttons/CurveManager.h"

namespace vorpel {

void CurveItem::Describe(Class<CurveItem>& c) {
    c.Field<&CurveItem::name>("name", Authored);
    c.Field<&CurveItem::curve>("curve", Authored);
}

void CurveManager::Describe(Class<CurveManager, Behaviour>& c) {
    c.Doc(
        "The curves that designers have named, for the `ButtonScale` components of a scene to share; the last manager "
        "to wake is the one asked.");
    c.Field<&CurveManager::curves>("curves", Authored)
        .Doc(
            "The named curves, taken over as it wakes; a name given twice is an error, and only the curves before it "
            "are kept.");
}
VORPEL_REGISTER(CurveManager);

std::shared_ptr<const AnimationCurve> CurveManager::Simple() {
    static const std::shared_ptr<const AnimationCurve> simple = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return simple;
}

std::shared_ptr<const AnimationCurve> CurveManager::GetCurveByName(std::string_view name) {
    if (name.empty() || !*instance) return Simple();
    const auto& known = (*instance)->map;
    const auto entry = known.find(name);
    // A name authored without a curve is in the map with a null, and gets `Simple` like an unknown
    // one.
    return entry != known.end() && entry->second ? entry->second : Simple();
}

// Becomes the instance before it fills the map, so a throw at a repeated name still leaves this
// manager the one asked.
void CurveManager::Awake() {
    instance = this;
    for (const CurveItem& item : std::exchange(curves, {})) {
        const bool isNew = map.emplace(item.name, item.curve).second;
        if (!isNew) throw Error("CurveManager on \"{}\" has two curves named \"{}\"", Name(), item.name);
    }
}

} // namespace vorpel
