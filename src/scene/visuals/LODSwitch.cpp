#include "scene/visuals/LODSwitch.h"

#include "engine/render/Shader.h"

namespace vorpel {

static void Describe(Class<LODLevel>& c) {
    c.Constant("Low", LODLevel::Low);
    c.Constant("Medium", LODLevel::Medium);
    c.Constant("High", LODLevel::High);
}
VORPEL_REGISTER(LODLevel);

static void Describe(Class<LODCtrlType>& c) {
    c.Constant("Only", LODCtrlType::Only);
    c.Constant("GreaterEqualThan", LODCtrlType::GreaterEqualThan);
    c.Constant("LessEqualThan", LODCtrlType::LessEqualThan);
}
VORPEL_REGISTER(LODCtrlType);

void LevelOfDetail::SetLODLevel(LODLevel value) {
    constexpr double lowestShaderLevel = 200;
    constexpr double shaderLevelStep = 100;
    Shader::SetGlobalMaximumLOD(ToInt(lowestShaderLevel + shaderLevelStep * static_cast<int>(value)));
    level = value;
    (*LevelChangedEvent)();
}

bool LevelOfDetail::Shows(LODCtrlType type, LODLevel showLevel) {
    switch (type) {
        case LODCtrlType::Only: return *level == showLevel;
        case LODCtrlType::GreaterEqualThan: return *level >= showLevel;
        case LODCtrlType::LessEqualThan: return *level <= showLevel;
    }
    return false;
}

} // namespace vorpel
