/*
 * Converts integers to and from big-endian bytes by shifting, so the host's byte order and the
 * pointer's alignment do not matter; callers provide `sizeof(T)` bytes.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vorpel {

template <std::integral T>
T LoadBigEndian(const std::uint8_t* from) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value = value << 8 | from[i];
    return static_cast<T>(value);
}

template <std::integral T>
void StoreBigEndian(std::uint8_t* to, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) to[i] = static_cast<std::uint8_t>(value >> 8 * (sizeof(T) - 1 - i));
}

} // namespace vorpel
