/*
 * Turns PNG and JPEG bytes into RGBA pixels with premultiplied colours, top row first, and writes
 * pixels out as PNG. `decode` first measures the bytes, which turns away unknown, cut-off and
 * oversized pictures before a library sees them. Then it runs the matching decoder and
 * premultiplies the result. The same pass sorts the picture into blocks by how much they cover,
 * from which `coverWithin` answers without looking at pixels.
 */
#include "engine/render/Image.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <numeric>
#include <utility>

namespace engine {
namespace {

// Bounds the memory that a header can ask for: 4096 × 4096 pixels of 4 bytes are 64 MiB.
constexpr unsigned kLargestSide = 4096;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";

// The bytes 01 02 give 258. The cast keeps bytes from 0x80 up from being extended with their sign.
// `at` must not lie past the end, and `count` may be at most 4.
unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Gives an image with its sides but no pixels. A side of zero passes here and is refused by the
// readers.
std::optional<Image> ofSaneSize(unsigned width, unsigned height) {
    if (width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height)};
}

/// The decoder goes on reading past the end of the bytes, from what its buffer last held, and may never stop.
/// So the chunks must lead, each of them whole, to the end chunk.
bool hasWholeChunks(std::string_view bytes) {
    constexpr std::size_t kChunkFrame = 12;  // the length, the type and the checksum
    // `at` never passes the end, because each length is checked before the step, so the unsigned
    // subtraction cannot wrap. The bytes must be at least as long as the signature.
    for (std::size_t at = kPngStart.size(); bytes.size() - at >= kChunkFrame;) {
        const std::size_t length = bigEndian(bytes, at, 4);
        // Written as a subtraction because adding a huge length to `at` could overflow where
        // `size_t` has 32 bits.
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        // A header chunk of 13 bytes at 8 leads to 8 + 12 + 13 = 33.
        at += kChunkFrame + length;
    }
    return false;
}

std::optional<Image> measureWholePng(std::string_view bytes) {
    // The header chunk comes first: 8 bytes of signature, 4 of length and 4 of type precede the
    // width.
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    // The length is tested first, since `hasWholeChunks` relies on it.
    if (bytes.size() <= kHeightAt || !hasWholeChunks(bytes)) return std::nullopt;
    return ofSaneSize(bigEndian(bytes, kWidthAt, 4), bigEndian(bytes, kHeightAt, 4));
}

// The JPEG decoder fills a cut-off picture with grey and calls it a success, so look for the end mark here.
std::optional<Image> measureWholeJpeg(std::string_view bytes) {
    constexpr unsigned kFirstFrameMark = 0xffc0;
    constexpr unsigned kLastFrameMark = 0xffc2;
    // A segment is a two-byte mark and a length that counts itself but not the mark: length 16 at
    // 2 leads to 2 + 2 + 16 = 20. The nine bytes reach from the mark to the end of the width.
    for (std::size_t at = kJpegStart.size(); at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned mark = bigEndian(bytes, at, 2);
        if (mark < kFirstFrameMark || mark > kLastFrameMark) continue;
        if (bytes.find("\xff\xd9", at) == std::string_view::npos) break;
        // In a JPEG frame the height comes before the width.
        return ofSaneSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    return std::nullopt;
}

// Rounds up, so a partly filled last block counts. It serves for the height as well.
int blocksAcross(int pixels) {
    return (pixels + Image::kBlock - 1) / Image::kBlock;
}

void premultiply(Image& image) {
    const int across = blocksAcross(image.width);
    // Filtering reads a pixel beyond each edge of a part, so a block tells of the pixels around it too.
    std::vector<bool> seeThrough(static_cast<std::size_t>(across) * blocksAcross(image.height));
    std::vector<bool> shows(seeThrough.size());
    image.opaque = true;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color& pixel = image.at(x, y);
            if (pixel.a != 255) image.opaque = false;
            // Alpha is multiplied by 255, which stands for one, and so stays as it is; the tests
            // below still see the true alpha. A channel of 200 at alpha 128 becomes about 100.
            if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
            // Within a block this visits that block alone, at its edge two and at its corner four.
            // The bounds keep the neighbours inside the picture.
            for (int row = std::max(y - 1, 0) / Image::kBlock;
                 row <= std::min(y + 1, image.height - 1) / Image::kBlock; ++row) {
                for (int column = std::max(x - 1, 0) / Image::kBlock;
                     column <= std::min(x + 1, image.width - 1) / Image::kBlock; ++column) {
                    const std::size_t block = static_cast<std::size_t>(row) * across + column;
                    if (pixel.a != 255) seeThrough[block] = true;
                    if (pixel.a != 0) shows[block] = true;
                }
            }
        }
    }
    // The picture as a whole says it all.
    if (image.opaque) return;
    image.blocks.resize(shows.size());
    for (std::size_t block = 0; block < shows.size(); ++block) {
        // A block without see-through pixels is `All`; this is asked first because such a block
        // also shows something. `Nothing` needs every pixel in and around it to be fully clear.
        image.blocks[block] = !seeThrough[block] ? Image::Cover::All
                              : !shows[block]    ? Image::Cover::Nothing
                                                 : Image::Cover::Some;
    }
}

/// Both libraries report a fault by a jump back to where the reading began. Nothing between that point and
/// the fault may need destroying, so the readers below keep what they own in their callers' frames.
struct PngReading {
    std::string_view bytes;
    std::size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep into, png_size_t count) {
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    // Compared with what is left, so the sum cannot overflow. `png_error` does not return.
    if (count > reading->bytes.size() - reading->at) png_error(png, "cut off");
    std::copy_n(reading->bytes.data() + reading->at, count, into);
    reading->at += count;
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// Every kind of PNG comes out as 8-bit RGBA: palettes and grey expanded, a transparent colour turned into
/// alpha, and 16-bit channels cut to their high byte.
bool readPng(png_structp png, png_infop info, Image& image, std::vector<png_bytep>& rows) {
    // Faults in the calls below land here a second time, so this must come before them.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    // Pictures without alpha get an opaque fourth byte, so that each pixel fills a `Color`.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow all the conversions above, as it works out the row size that they lead to.
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Rows are written straight into the image, so their size must match exactly or the library
    // would write past them.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        png_get_rowbytes(png, info) != width * sizeof(Color)) {
        return false;
    }
    image = Image::filled(static_cast<int>(width), static_cast<int>(height));
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(&image.at(0, y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

// The image and the row pointers live in this frame, so a jump inside `readPng` skips no
// destructor.
std::optional<Image> decodePng(std::string_view bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, &ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngReading reading{bytes};
    Image image;
    std::vector<png_bytep> rows;
    bool read = false;
    if (info) {
        png_set_read_fn(png, &reading, &readPngBytes);
        read = readPng(png, info, image, rows);
    }
    // Runs after success and failure alike, and accepts structures that were never made.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) return std::nullopt;
    return image;
}

struct JpegFault {
    // Must stay the first member: `jumpBack` gets a pointer to the manager and casts it to the
    // whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

// The library requires that its error handler does not return.
[[noreturn]] void jumpBack(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegFault*>(decoder->err)->back, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

bool readJpeg(jpeg_decompress_struct& decoder, JpegFault& fault, std::string_view bytes, Image& image,
              std::vector<std::uint8_t>& row) {
    // Set before the decoder is created, since that can already fail.
    if (setjmp(fault.back)) return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    // Four channels would be printer's inks, which no picture of the game uses.
    if (decoder.num_components != 1 && decoder.num_components != 3) return false;
    // Grey pictures are expanded to three channels too, so one loop copies both kinds.
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    if (decoder.output_width == 0 || decoder.output_height == 0 || decoder.output_width > kLargestSide ||
        decoder.output_height > kLargestSide || decoder.output_components != 3) {
        return false;
    }
    image = Image::filled(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
    row.resize(std::size_t{decoder.output_width} * 3);
    while (decoder.output_scanline < decoder.output_height) {
        // Taken before the read, which moves the scanline on.
        const int y = static_cast<int>(decoder.output_scanline);
        JSAMPROW rows[] = {row.data()};
        if (jpeg_read_scanlines(&decoder, rows, 1) != 1) return false;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* source = &row[static_cast<std::size_t>(x) * 3];
            image.at(x, y) = {source[0], source[1], source[2], 255};
        }
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    // Starts zeroed, so that destroying it is harmless even if its creation failed.
    jpeg_decompress_struct decoder{};
    JpegFault fault{};
    // The handler must be in place before `readJpeg` creates the decoder, which reports its faults
    // through it.
    decoder.err = jpeg_std_error(&fault.manager);
    fault.manager.error_exit = &jumpBack;
    fault.manager.output_message = &ignoreJpegMessage;
    Image image;
    std::vector<std::uint8_t> row;
    const bool read = readJpeg(decoder, fault, bytes, image, row);
    jpeg_destroy_decompress(&decoder);
    if (!read) return std::nullopt;
    return image;
}

bool writePng(png_structp png, png_infop info, std::FILE* file, const Image& image,
              std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    rows.resize(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // The library takes the rows as writable, though it only reads them.
        rows[y] = reinterpret_cast<png_bytep>(const_cast<Color*>(&image.at(0, y)));
    }
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

Image Image::filled(int width, int height, Color color) {
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

// Reads only the headers and marks and decodes nothing. The result has a size but no pixels.
std::optional<Image> Image::measure(std::string_view bytes) {
    if (bytes.starts_with(kPngStart)) return measureWholePng(bytes);
    return bytes.starts_with(kJpegStart) ? measureWholeJpeg(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!measure(bytes)) return std::nullopt;
    std::optional<Image> image = bytes.starts_with(kPngStart) ? decodePng(bytes) : decodeJpeg(bytes);
    if (image) premultiply(*image);
    return image;
}

// The bounds are pixels, with `right` and `bottom` included, and are clamped to the picture, so a
// box wholly outside answers for the nearest edge.
Image::Cover Image::coverWithin(int left, int top, int right, int bottom) const {
    if (opaque) return Cover::All;
    // Without blocks nothing is known, and `Some` promises nothing.
    if (blocks.empty() || width <= 0 || height <= 0) return Cover::Some;
    const int across = blocksAcross(width);
    const int firstColumn = std::clamp(left, 0, width - 1) / kBlock;
    const int lastColumn = std::clamp(right, 0, width - 1) / kBlock;
    const int firstRow = std::clamp(top, 0, height - 1) / kBlock;
    const int lastRow = std::clamp(bottom, 0, height - 1) / kBlock;
    // The answer is this block's cover if all the others agree. One `All` beside one `Nothing`
    // gives `Some`.
    const Cover first = blocks[static_cast<std::size_t>(firstRow) * across + firstColumn];
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (blocks[static_cast<std::size_t>(row) * across + column] != first) return Cover::Some;
        }
    }
    return first;
}

bool Image::savePng(const std::string& path) const {
    if (width <= 0 || height <= 0) return false;
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"),
                                                                  &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, &ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    const bool written = info && writePng(png, info, file.get(), *this, rows);
    png_destroy_write_struct(&png, &info);
    // Flushing brings out a write error, such as a full disk, that would otherwise pass unnoticed
    // when the file closes.
    return written && std::fflush(file.get()) == 0;
}

}  // namespace engine
