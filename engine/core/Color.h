#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

/// A colour with straight (not premultiplied) alpha, 0 to 255 a channel.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr std::uint8_t scale(std::uint8_t value, std::uint8_t by) {
        return static_cast<std::uint8_t>((value * by + 127) / 255);
    }
    /// Tints one colour with another.
    constexpr Color operator*(Color tint) const {
        return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
    }
};

/// The same, 0 to 1 a channel.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr ColorF from(Color color) {
        return {color.r / 255.F, color.g / 255.F, color.b / 255.F, color.a / 255.F};
    }
    constexpr Color toColor() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    constexpr bool operator==(const ColorF&) const = default;

private:
    static constexpr std::uint8_t toByte(float channel) {
        // Adding a half rounds correctly here, since the channel is never negative.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(std::clamp(channel, 0.F, 1.F) * 255 + 0.5F);
    }
};

constexpr ColorF lerp(ColorF from, ColorF to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

namespace colors {
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kGrey{166, 166, 166};
}  // namespace colors

}  // namespace engine
