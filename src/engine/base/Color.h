/*
 * Holds colours in two forms, floats for calculation and bytes for storage, and converts between
 * them. Arithmetic on Color includes alpha and doesn't clamp, so results may leave the range 0 to
 * 1 until ToByte clamps them.
 */
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace vorpel {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Only declared here, since the class is still incomplete at this point. The constexpr
    // definitions follow it.
    static const Color white, black, clear, gray, red, green, blue, yellow;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }

    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};

/// A colour as vertices and pixels hold it.
struct Color32 {
    // The order of the four bytes matters: the GUI's packed colours are bit-cast to this type.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

/// A channel from 0 to 1 as a byte: clamped, and rounded with halves to even.
inline std::uint8_t ToByte(float channel) {
    // For example, 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

inline Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Dividing by 255 makes a full byte exactly 1, and ToColor32 gives back the same bytes.
inline Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace vorpel
