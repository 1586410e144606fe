#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr unsigned kLargestSide = 4096;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";

// Pictures are decoded on several threads at once. The library counts its users without a guard only while
// it sets a decoder up, which happens once, below; the pixel formats that surfaces share are guarded by SDL
// itself from this version on.
static_assert(SDL_VERSION_ATLEAST(2, 0, 18));

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<Image> ofSaneSize(unsigned width, unsigned height) {
    if (width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height)};
}

/// The decoder goes on reading past the end of the bytes, from what its buffer last held, and may never stop.
/// So the chunks must lead, each of them whole, to the end chunk.
bool hasWholeChunks(std::string_view bytes) {
    constexpr std::size_t kChunkFrame = 12;  // the length, the type and the checksum
    for (std::size_t at = kPngStart.size(); bytes.size() - at >= kChunkFrame;) {
        const std::size_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + length;
    }
    return false;
}

std::optional<Image> measureWholePng(std::string_view bytes) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    if (bytes.size() <= kHeightAt || !hasWholeChunks(bytes)) return std::nullopt;
    return ofSaneSize(bigEndian(bytes, kWidthAt, 4), bigEndian(bytes, kHeightAt, 4));
}

// The JPEG decoder fills a cut-off picture with grey and calls it a success, so look for the end mark here.
std::optional<Image> measureWholeJpeg(std::string_view bytes) {
    constexpr unsigned kFirstFrameMark = 0xffc0;
    constexpr unsigned kLastFrameMark = 0xffc2;
    for (std::size_t at = kJpegStart.size(); at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned mark = bigEndian(bytes, at, 2);
        if (mark < kFirstFrameMark || mark > kLastFrameMark) continue;
        if (bytes.find("\xff\xd9", at) == std::string_view::npos) break;
        return ofSaneSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    return std::nullopt;
}

void premultiply(Image& image) {
    image.opaque = true;
    for (Color& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        image.opaque = false;
        pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
    }
}

// The library sets its decoders up on first use, which is not safe from two threads, so it is done first.
void prepareDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Image Image::filled(int width, int height, Color color) {
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Image> Image::measure(std::string_view bytes) {
    if (bytes.starts_with(kPngStart)) return measureWholePng(bytes);
    return bytes.starts_with(kJpegStart) ? measureWholeJpeg(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!measure(bytes)) return std::nullopt;
    const bool isPng = bytes.starts_with(kPngStart);

    // Pictures are decoded on worker threads too, and SDL frees a thread's error text by itself only for the
    // threads that it started.
    thread_local struct Cleanup {
        ~Cleanup() { SDL_TLSCleanup(); }
    } cleanup;
    prepareDecoders();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image = filled(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) {
        return std::nullopt;
    }
    premultiply(image);
    return image;
}

bool Image::savePng(const std::string& path) const {
    prepareDecoders();
    std::vector<Color> copy = pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
