#pragma once

#include "engine/world/GameObject.h"

namespace vorpel {

/// Lays out an object and all below it as a tree in the current GUI panel. A click changes `selected`.
void ShowObjectTree(GameObject& root, Ref<GameObject>& selected);

} // namespace vorpel
