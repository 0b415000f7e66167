#pragma once

#include "engine/assets/LoadRequest.h"

namespace vorpel {

/// Opens and closes the scenes of the application and of its open packages.
class Scenes {
public:
    /// The resource that is the first scene.
    static constexpr std::string_view firstScene = "first";

    /// Opens the first scene now. Throws when the application has none.
    static void OpenFirst();

    /// At the end of the frame, replaces all that is not kept across scenes with the first scene.
    static void LoadFirst();

    /// Adds the objects of the scene at one of `Package::ScenePaths`. The result is none when it could not be opened.
    static LoadHandle Open(const std::string& path);

    /// Destroys, in the next frame, what is left of the scene that was last opened from that path.
    static LoadHandle Close(const std::string& path);
};

} // namespace vorpel
