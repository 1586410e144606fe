#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in memory: rows from the top, alpha premultiplied. Any thread.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    bool opaque = false;  ///< known to have no see-through pixel, so it can be drawn without blending
    /// What covers what lies below.
    enum class Cover : std::uint8_t { Nothing, Some, All };
    /// Of a picture that is not opaque as a whole, what each block of kBlock × kBlock pixels covers together
    /// with the pixels next to it, which filtering reads too; row by row from the top, empty where not known.
    std::vector<Cover> blocks;
    static constexpr int kBlock = 8;

    static Image filled(int width, int height, Color color = {0, 0, 0, 0});

    /// Reads a PNG or JPEG, told apart by its bytes. Nothing for anything else, a cut-off file, or a
    /// picture too large to be a texture.
    static std::optional<Image> decode(std::string_view bytes);
    /// Only the width and height, from the header.
    static std::optional<Image> measure(std::string_view bytes);

    bool savePng(const std::string& path) const;

    /// What drawing the columns `left` to `right` and the rows `top` to `bottom` (both included, held to the
    /// picture) is known to cover, filtering included: Some where it is not known.
    Cover coverWithin(int left, int top, int right, int bottom) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
