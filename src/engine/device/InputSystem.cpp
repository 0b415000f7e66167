/*
 * Advances the input state once per frame, in the Input stage, then passes its notices on to the
 * world or the application.
 */
#include "engine/device/InputSystem.h"

namespace vorpel {

void InputSystem::Run(Stage stage) {
    if (stage != Stage::Input) return;
    state.Advance(World::Device<Display>(), Time::ExactUnscaled());
    for (const DisplayEvent& notice : state.notices) {
        if (const auto* focus = std::get_if<FocusChanged>(&notice)) {
            // The new value is stored before the world hears of it, and a repeated one is not
            // passed on.
            if (std::exchange(hasFocus, focus->hasFocus) != focus->hasFocus) World::Current().NotifyFocus(hasFocus);
        } else if (const auto* pause = std::get_if<PauseChanged>(&notice)) {
            if (std::exchange(isPaused, pause->isPaused) != pause->isPaused) World::Current().NotifyPause(isPaused);
        } else if (onCloseRequested) {
            onCloseRequested();
        } else {
            Application::Quit();
        }
    }
}

} // namespace vorpel
