#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace vorpel {

/// A failure with a message for people. The engine logs one that ends a step; scripts see it as a script error.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

} // namespace vorpel
