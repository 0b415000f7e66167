/*
 * Applies the level-of-detail rule to a whole object by activating or deactivating it. LODSwitch
 * listens for level changes from Awake to OnDestroy, not just while enabled, and so an object that
 * was hidden still hears the change that brings it back.
 */
#include "scene/visuals/LODCtrl.h"

namespace vorpel {

void LODCtrl::Describe(Class<LODCtrl, Behaviour>& c) {
    c.Doc(
        "Deactivates its object at the levels of detail that its rule excludes, and activates it again only if it was "
        "the one that hid it.");
    c.Field<&LODCtrl::type>("type", Authored | Scripted)
        .Doc(
            "How the game's level is compared with `showLevel`: `Only` at it, `GreaterEqualThan` it or `LessEqualThan` "
            "it.");
    c.Field<&LODCtrl::showLevel>("showLevel", Authored | Scripted)
        .Doc("The level of detail that `type` compares the game's level with.");
    // Held once in LevelOfDetail and not per component, so every switch compares against the same
    // value.
    c.Field<&LevelOfDetail::level>("level").Doc(
        "The level of detail of the whole game, `Low` at start; assigning it tells no switch, which `SetLODLevel` "
        "does.");
    c.Method<&LevelOfDetail::SetLODLevel>("SetLODLevel")
        .Doc("value",
             "Sets the game's level of detail and the shaders' maximum level (200, 300, 400), then applies every "
             "switch at once.");
}
VORPEL_REGISTER(LODCtrl);

} // namespace vorpel
