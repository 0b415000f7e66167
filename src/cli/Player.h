#pragma once

#include "cli/RunOptions.h"
#include "engine/world/World.h"

namespace vorpel {

/// The world of a packed game on this machine's devices, and the loop that runs its frames.
class Player {
public:
    /// The exit status after bad input, or a start-up that failed.
    static constexpr int failureStatus = 1;

    /// The world is empty until somebody fills it, as `Begin::Launch` does.
    explicit Player(RunOptions options, bool isPlaying = true);

    /// Runs frames until the game quits, its start-up fails, or they are as many as were asked for. Gives the exit
    /// status.
    int Run();

private:
    RunOptions options;
    std::optional<World> world;
};

} // namespace vorpel
