#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class TextAsset;

/// Carries the text of a level for scripts to read.
class LevelDataHolder final : public Behaviour {
public:
    static void Describe(Class<LevelDataHolder, Behaviour>& c);

    Ref<TextAsset> levelData;
};

} // namespace vorpel
