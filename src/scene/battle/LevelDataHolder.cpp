/*
 * Holds a reference to a level's text asset so that scripts can reach it through the component; it
 * does no loading or parsing itself.
 */
#include "scene/battle/LevelDataHolder.h"

#include "engine/assets/TextAsset.h"

namespace vorpel {

void LevelDataHolder::Describe(Class<LevelDataHolder, Behaviour>& c) {
    c.Doc("Carries the text of a level for scripts to read.");
    c.Field<&LevelDataHolder::levelData>("levelData", Authored | Scripted)
        .Doc("The level's text asset as the template names it; scripts read and parse its text.");
}
VORPEL_REGISTER(LevelDataHolder);

} // namespace vorpel
