#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/render/Image.h"

using namespace engine;
using namespace testing;

namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    const auto* bytes = reinterpret_cast<const Bytef*>(checked.data());
    return bigEndian(data.size()) + checked + bigEndian(crc32(0, bytes, checked.size()));
}

/// A PNG of one row of pixels of any colour type and depth, with the chunks given between its header and
/// its pixels.
std::string png(int width, int depth, int colourType, const std::string& row, const std::string& extra = "") {
    const std::string header =
        bigEndian(width) + bigEndian(1) + char(depth) + char(colourType) + '\0' + '\0' + '\0';
    const std::string filtered = '\0' + row;
    uLongf size = compressBound(filtered.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(filtered.data()),
             filtered.size());
    packed.resize(size);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + extra + chunk("IDAT", packed) + chunk("IEND", "");
}

// Every kind comes out as 8-bit colour with premultiplied alpha: palettes, grey of any depth, 16-bit
// channels (cut to their high byte) and a transparent colour, whether of a palette or of plain colour.
TEST(PictureKindsTest, EveryKindOfPngComesOutAsPremultipliedColour) {
    const std::string redAndGreen("\xFF\0\0\0\xFF\0", 6);
    const struct {
        const char* kind;
        std::string bytes;
        std::vector<Color> pixels;
    } cases[] = {
        {"palette, one entry half seen",
         png(2, 8, 3, std::string("\0\1", 2), chunk("PLTE", redAndGreen) + chunk("tRNS", "\x80")),
         {{128, 0, 0, 128}, {0, 255, 0, 255}}},
        {"grey", png(2, 8, 0, "\x40\xFF"), {{64, 64, 64, 255}, {255, 255, 255, 255}}},
        {"grey of one bit", png(2, 1, 0, "\x80"), {{255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey and alpha", png(1, 8, 4, "\xFF\x80"), {{128, 128, 128, 128}}},
        {"16-bit colour", png(1, 16, 2, "\x12\x34\x56\x78\x9A\xBC"), {{0x12, 0x56, 0x9A, 255}}},
        {"colour with a transparent one",
         png(2, 8, 2, std::string("\0\0\xFF\0\xFF\0", 6), chunk("tRNS", std::string("\0\0\0\0\0\xFF", 6))),
         {{0, 0, 0, 0}, {0, 255, 0, 255}}},
    };
    for (const auto& [kind, bytes, pixels] : cases) {
        const std::optional<Image> image = Image::decode(bytes);
        ASSERT_TRUE(image) << kind;
        EXPECT_EQ(image->width, static_cast<int>(pixels.size())) << kind;
        EXPECT_THAT(image->pixels, ElementsAreArray(pixels)) << kind;
        EXPECT_EQ(image->opaque, std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; }))
            << kind;
    }
}

TEST(PictureKindsTest, ADamagedPictureGivesNothing) {
    std::string bytes = png(2, 8, 0, "\x40\xFF");
    bytes[bytes.find("IDAT") + 6] ^= 0x55;
    EXPECT_FALSE(Image::decode(bytes));
    EXPECT_FALSE(Image::decode(png(0, 8, 0, "")));
}

}  // namespace
