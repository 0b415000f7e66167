#pragma once

#include "engine/device/InputState.h"
#include "engine/world/World.h"

namespace vorpel {

/// Reads the display at the start of each frame, and tells the world of focus, pause and a wish to quit.
class InputSystem : public System {
public:
    void Run(Stage stage) override;

    InputState state;

    /// Hears the window's close button, which otherwise quits the application.
    Callback<void()> onCloseRequested;

private:
    bool hasFocus = true;
    bool isPaused = false;
};

} // namespace vorpel
