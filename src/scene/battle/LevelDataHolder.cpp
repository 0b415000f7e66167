#include "scene/battle/LevelDataHolder.h"

#include "engine/assets/TextAsset.h"

namespace vorpel {

void LevelDataHolder::Describe(Class<LevelDataHolder, Behaviour>& c) {
    c.Field<&LevelDataHolder::levelData>("levelData", Authored | Scripted);
}
VORPEL_REGISTER(LevelDataHolder);

} // namespace vorpel
