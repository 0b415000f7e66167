#pragma once

#include <string_view>

#include "engine/base/Error.h"

namespace vorpel {

/// Runs `step`, and puts `place` (a file, an object, a field) before the message of its failure.
template <class Step>
decltype(auto) Within(std::string_view place, Step&& step) {
    try {
        return step();
    } catch (const std::exception& failure) {
        throw Error("{}: {}", place, failure.what());
    }
}

} // namespace vorpel
