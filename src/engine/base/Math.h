#pragma once

#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, with y up and z forward. Angles are in degrees unless a name says otherwise.

namespace vorpel {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float degreesToRadians = pi / 180;
constexpr float radiansToDegrees = 180 / pi;

namespace axis {
constexpr Vector3 right{1, 0, 0};
constexpr Vector3 up{0, 1, 0};
constexpr Vector3 forward{0, 0, 1};
} // namespace axis

/// Where the bounds cross, the lower one wins. So it does over NaN.
template <class T>
constexpr T Clamp(T value, T lower, T upper) {
    if (value > upper) value = upper;
    return value >= lower ? value : lower;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is held between 0 and 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The quotient, or `fallback` where that is not a finite number.
inline float DivideOr(float dividend, float divisor, float fallback) {
    const float quotient = divisor != 0 ? dividend / divisor : fallback;
    return std::isfinite(quotient) ? quotient : fallback;
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return Clamp01(DivideOr(value - from, to - from, 0));
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// The whole part of `value`, held within the range of an int; 0 for NaN. A plain cast is undefined for those.
int ToInt(double value);

/// The nearest whole number, halves going to the even one.
inline int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : glm::vec<N, float>(0);
}

/// Whether two points are equal but for rounding: less than 0.00001 apart.
template <glm::length_t N>
bool Coincide(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    constexpr float squaredTolerance = 9.9999994e-11f;
    return glm::dot(a - b, a - b) < squaredTolerance;
}

/// The angle between two directions, from 0 to 180; 0 when one of them is zero.
float Angle(const Vector3& a, const Vector3& b);

/// The rotation about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);

/// Each angle lies in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& about);

/// The rotation that turns z to `forward` and y towards `up`; none for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = axis::up);

/// Scales, then rotates, then moves.
Matrix Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

inline Vector3 MultiplyPoint(const Matrix& matrix, const Vector3& point) {
    return matrix * Vector4(point, 1);
}

inline Vector3 MultiplyVector(const Matrix& matrix, const Vector3& vector) {
    return matrix * Vector4(vector, 0);
}

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

} // namespace vorpel
