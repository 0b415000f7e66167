#pragma once

#include <cstdint>

#include "engine/world/Application.h"

namespace vorpel {

/// The two numbers that both ends of a link must share.
struct LinkKeys {
    static LinkKeys FromSettings() {
        return {Application::NumericKey("seed_mask"), Application::NumericKey("pre_hello_seed")};
    }

    std::uint32_t seedMask;
    std::uint32_t preHelloSeed; ///< Enciphers what a connecting link sends before the hello.
};

} // namespace vorpel
