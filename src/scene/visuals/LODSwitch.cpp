/*
 * Keeps the game-wide level of detail and the comparison that decides what shows at it. A change
 * made through SetLODLevel reaches the shaders first, then the stored level, then the listening
 * switches, which ask Shows for their new state.
 */
#include "scene/visuals/LODSwitch.h"

#include "engine/render/Shader.h"

namespace vorpel {

static void Describe(Class<LODLevel>& c) {
    c.Doc("The levels of detail of the game, from `Low` to `High`; `LODCtrl.SetLODLevel` sets the game's.");
    c.Constant("Low", LODLevel::Low)
        .Doc("The least detail, the game's level until one is set; shaders up to level 200.");
    c.Constant("Medium", LODLevel::Medium).Doc("The middle level of detail; shaders up to level 300.");
    c.Constant("High", LODLevel::High)
        .Doc("The most detail, and the level that switches show at by default; shaders up to level 400.");
}
VORPEL_REGISTER(LODLevel);

static void Describe(Class<LODCtrlType>& c) {
    c.Doc("At which levels of the game a level-of-detail switch shows, compared with its `showLevel`.");
    c.Constant("Only", LODCtrlType::Only).Doc("Shows only while the game's level is `showLevel`.");
    c.Constant("GreaterEqualThan", LODCtrlType::GreaterEqualThan)
        .Doc("Shows at `showLevel` and above; the switches' default.");
    c.Constant("LessEqualThan", LODCtrlType::LessEqualThan).Doc("Shows at `showLevel` and below.");
}
VORPEL_REGISTER(LODCtrlType);

void LevelOfDetail::SetLODLevel(LODLevel value) {
    constexpr double lowestShaderLevel = 200;
    constexpr double shaderLevelStep = 100;
    // The enumerators count from 0, so `High` gives 200 + 100 × 2 = 400. Reordering them would
    // change these limits as well as the comparisons in Shows.
    Shader::SetGlobalMaximumLOD(ToInt(lowestShaderLevel + shaderLevelStep * static_cast<int>(value)));
    // Stored before the event is raised, because the switches read it while handling the event and
    // would otherwise apply the previous level.
    level = value;
    (*LevelChangedEvent)();
}

bool LevelOfDetail::Shows(LODCtrlType type, LODLevel showLevel) {
    // With the game at `Medium` and a `showLevel` of `High`, `GreaterEqualThan` hides and
    // `LessEqualThan` shows.
    switch (type) {
        case LODCtrlType::Only: return *level == showLevel;
        case LODCtrlType::GreaterEqualThan: return *level >= showLevel;
        case LODCtrlType::LessEqualThan: return *level <= showLevel;
    }
    return false;
}

} // namespace vorpel
