// The packed pictures: an index, and one container that every entry of it is taken to name. The input is the
// index's length in two bytes, most significant first, then the index, then the container.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <tuple>

#include "ParserData/Res.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kLengthSize = 2;
    // Decoding is slow next to the rest, so only so many different pictures are tried.
    constexpr std::size_t kMostPictures = 4;
    if (size < kLengthSize) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t indexLength = std::min<std::size_t>(data[0] << 8 | data[1], size - kLengthSize);
    const std::string_view index = input.substr(kLengthSize, indexLength);
    const std::string_view container = input.substr(kLengthSize + indexLength);

    (void)Res::unpackTexts(index);
    std::set<std::tuple<int, int, int>> tried;
    for (const DataResZip& entry : Res::unpackPictureIndex(index)) {
        if (entry.size == 0 || tried.size() == kMostPictures) continue;
        if (!tried.insert({entry.offsets.at(0), entry.size, entry.headerType}).second) continue;
        const std::string picture = Res::unpackPicture(entry, container);
        if (const auto measured = engine::Image::measure(picture)) {
            const auto decoded = engine::Image::decode(picture);
            if (decoded &&
                decoded->pixels.size() != static_cast<std::size_t>(decoded->width) * decoded->height)
                __builtin_trap();
        }
    }
    return 0;
}
