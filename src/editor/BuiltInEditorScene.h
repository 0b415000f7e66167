#pragma once

#include "editor/EditorMng.h"

namespace vorpel {

/// Builds below `scene` the editor scene of a game that has none: the root with the tower, a camera, and the controls
/// of the preview on a canvas that is inactive until they are needed. Call it outside play mode.
EditorMng& BuildEditorScene(Transform& scene);

} // namespace vorpel
