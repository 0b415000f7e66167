#pragma once

#include "engine/world/GameObject.h"

namespace vorpel {

/// Lays out an object's name and the authored fields of its components in the current GUI panel, as their class
/// descriptions present them. References to other objects are shown, but not changed.
void ShowInspector(GameObject& object);

} // namespace vorpel
