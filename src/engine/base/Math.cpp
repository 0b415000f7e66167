/*
 * Wraps numbers into ranges, builds quaternions from angles, axes and directions, and takes them
 * apart again, in degrees outside and radians inside. ToEuler works on the rotation's matrix, and
 * ToTurn and Repeat bring its angles into [0, 360). Zero lengths and zero vectors get a fixed
 * answer.
 */
#include "engine/base/Math.h"

#include <limits>

namespace vorpel {
namespace {

float ToTurn(double radians) {
    // Rounding noise just below zero must not read back as almost 360.
    constexpr double noise = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    return std::abs(degrees) < noise ? 0 : Repeat(static_cast<float>(degrees), 360);
}

} // namespace

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    const float rest = std::fmod(value, length);
    // fmod keeps the sign of `value`: for -90 and 360 the rest is -90, and adding the length gives
    // 270.
    const float wrapped = rest < 0 ? rest + length : rest;
    // A tiny negative rest can round up to the length itself, as -1e-9 + 360 does in a float; 0
    // keeps the upper end open. NaN ends here too.
    return wrapped < length ? wrapped : 0;
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

float Angle(const Vector3& a, const Vector3& b) {
    const float cosine = DivideOr(glm::dot(a, b), glm::length(a) * glm::length(b), 1);
    return std::acos(Clamp(cosine, -1.0f, 1.0f)) * radiansToDegrees;
}

Quaternion FromEuler(const Vector3& degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) * AngleAxis(degrees.z, axis::forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The cosine of x, taken as a length and so never negative: x stays within 90 degrees of
    // level, and -30 is then given as 330.
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const float x = ToTurn(std::atan2(-m[2][1], cosX));
    // Looking straight up or down, y and z turn about the same line: y gets all of it.
    constexpr double upright = 1e-5;
    if (cosX < upright) return {x, ToTurn(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, ToTurn(std::atan2(m[2][0], m[2][2])), ToTurn(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, const Vector3& about) {
    const Vector3 unit = Normalized(about);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // With `up` along z the cross product vanishes, so the right axis less its part along z stands
    // in. If z is the right axis itself, that vanishes too.
    if (x == Vector3(0)) x = Normalized(axis::right - z * z.x);
    if (x == Vector3(0)) x = glm::cross(axis::up, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vector4(turn[0] * scale.x, 0), Vector4(turn[1] * scale.y, 0), Vector4(turn[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace vorpel
