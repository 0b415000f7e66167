/*
 * Applies the level-of-detail rule to a list of behaviours, while the object itself stays active.
 * LODSwitch decides when to call SetShow, which sets the enabled state of each listed behaviour.
 */
#include "scene/visuals/LODCtrlMono.h"

namespace vorpel {

void LODCtrlMono::Describe(Class<LODCtrlMono, ReferGameObjects>& c) {
    c.Doc(
        "Disables the behaviours that it lists at the levels of detail that its rule excludes; listing any other "
        "component is an error.");
    c.Field<&LODCtrlMono::type>("type", Authored)
        .Doc(
            "How the game's level is compared with `showLevel`: `Only` at it, `GreaterEqualThan` it or `LessEqualThan` "
            "it.");
    c.Field<&LODCtrlMono::showLevel>("showLevel", Authored)
        .Doc("The level of detail that `type` compares the game's level with.");
}
VORPEL_REGISTER(LODCtrlMono);

void LODCtrlMono::SetShow(bool isShown) {
    // A list that was never set counts as empty.
    for (const Ref<Object>& entry : monos.value_or(std::vector<Ref<Object>>())) {
        if (!entry) continue;
        auto* behaviour = entry.As<Behaviour>();
        // The entries before the wrong one have already been switched when this throws, and those
        // after it are not reached.
        if (!behaviour)
            throw Error("LODCtrlMono on \"{}\" lists a {}, which cannot be disabled", Name(), entry->Type().name);
        behaviour->SetEnabled(isShown);
    }
}

} // namespace vorpel
