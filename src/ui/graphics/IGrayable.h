#pragma once

namespace vorpel {

/// The levels of `ChangeGray`. Any other number acts as `plain`.
namespace gray_level {
constexpr int none = -1; ///< Needs no material of its own.
constexpr int plain = 0; ///< A material of its own, without grey.
constexpr int gray = 1;
constexpr int gray2 = 2;
} // namespace gray_level

/// How panels and buttons grey a graphic without knowing its kind.
struct IGrayable {
    virtual ~IGrayable() = default;
    virtual void ChangeGray(int gray) = 0;
};

} // namespace vorpel
