#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace vorpel {

/// What the command line says of how to run a packed game.
struct RunOptions {
    std::filesystem::path app;
    std::optional<std::filesystem::path> data;
    glm::ivec2 size{450, 900};
    bool isHeadless = false;
    std::optional<int> frames;
    std::optional<double> step;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> jvmClassPath;
};

} // namespace vorpel
