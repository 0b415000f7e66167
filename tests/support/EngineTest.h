#pragma once

#include <gmock/gmock.h>

#include "support/LogWatch.h"
#include "support/TestWorld.h"

namespace vorpel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The fixture of every test that needs a world. One that overrides `SetUp` calls this one first.
class EngineTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    void SetUp() override { MakeWorld(); }
    void TearDown() override { EndWorld(); }

    LogWatch log;
};

MATCHER_P2(Within, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector that is the expected one but for rounding.
template <glm::length_t N>
auto Near(const glm::vec<N, float>& expected, float tolerance = 1e-3f) {
    return Within(expected, tolerance);
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

} // namespace vorpel

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&vector[0], &vector[0] + N, ", "));
}

} // namespace glm
