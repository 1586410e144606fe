/*
 * Takes a picture from its file's bytes to decoded pixels to a driver texture, and back to the
 * bytes when memory is wanted. `pending_` marks pixels still to be made from `source_`; a worker's
 * result waits in `decoding_` until `prepare` moves it into `image_`. `upload` spreads the sending
 * over several calls and `sentRows_` remembers how far it got, while `handle` does at once
 * whatever is still lacking. A driver object counts only while the device's context is the one it
 * was made in, so a lost context leads to a fresh upload.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/WorkQueue.h"
#include "engine/render/RenderDevice.h"

namespace engine {

/// Whichever of the worker and the game thread claims it first decodes; the other waits, or never asks.
struct Texture::Decoding {
    std::atomic<bool> claimed = false;
    std::atomic<bool> finished = false;
    std::shared_ptr<const std::string> encoded;
    std::optional<Image> image;
    std::promise<void> done;

    void run() {
        if (claimed.exchange(true)) return;
        image = Image::decode(*encoded);
        // Set after `image` is written, so that a thread that sees `finished` may read the image.
        finished = true;
        done.set_value();
    }
};

namespace {

/// A few threads that decode pictures, each handed the next in turn.
class Decoders {
public:
    // Half the hardware threads, from one to three: 4 give 2, 16 give 3, and an unknown count,
    // reported as 0, gives 1.
    Decoders() : queues_(std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U)) {}

    void post(std::function<void()> work) { queues_[next_++ % queues_.size()].post(std::move(work)); }

private:
    std::vector<WorkQueue> queues_;
    std::size_t next_ = 0;
};

std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> made = 0;
    return ++made;
}

}  // namespace

Texture::Texture(Image image, Use use)
    : image_(std::move(image)), opacityKnown_(true), use_(use), serial_(nextSerial()) {}

// `image_` holds only the size for now, so `size` answers before anything is decoded.
Texture::Texture(const Image& measured, std::string encoded)
    : image_{measured.width, measured.height},
      source_(std::make_shared<const std::string>(std::move(encoded))),
      pending_(true),
      use_(Use::Fixed),
      serial_(nextSerial()) {}

// A handle from a context that has gone is not deleted, since its number may by now name another
// texture. The device must still exist here unless `forgetDriver` came first.
Texture::~Texture() {
    if (current()) device_->destroyTexture(handle_);
}

bool Texture::current() const {
    return device_ != nullptr && device_->context() == context_;
}

// The stale rows grow to one span around all patches: rows 10 to 13, then rows 2 to 4, give
// `staleFrom_` 2 and `staleTo_` 14, so 12 rows are sent. A `staleTo_` of 0 means nothing is stale.
// The piece must fit inside the picture, as nothing is clipped.
void Texture::patch(int x, int y, const Image& piece) {
    if (piece.pixels.empty()) return;
    for (int row = 0; row < piece.height; ++row)
        std::copy_n(&piece.at(0, row), piece.width, &image_.at(x, y + row));
    staleFrom_ = staleTo_ > 0 ? std::min(staleFrom_, y) : y;
    staleTo_ = std::max(staleTo_, y + piece.height);
    ++revision_;
}

void Texture::decodeSoon() {
    if (!pending_ || decoding_ || uploaded()) return;
    decoding_ = std::make_shared<Decoding>();
    decoding_->encoded = source_;
    // The task shares ownership of the decoding, so the texture may be destroyed before a worker
    // gets to it.
    perRun<Decoders>().post([decoding = decoding_] { decoding->run(); });
}

bool Texture::decoded() const {
    return !pending_ || (decoding_ && decoding_->finished);
}

void Texture::prepare() {
    if (!pending_) return;
    std::optional<Image> decoded;
    // Taken out of the member first, because a promise gives out its future only once.
    if (const std::shared_ptr<Decoding> decoding = std::exchange(decoding_, nullptr)) {
        if (decoding->claimed.exchange(true)) {
            decoding->done.get_future().wait();
            decoded = std::move(decoding->image);
        } else {
            decoded = Image::decode(*decoding->encoded);
        }
    } else {
        decoded = Image::decode(*source_);
    }
    pending_ = false;
    opacityKnown_ = true;
    // The size was promised before decoding, so a picture of another size is replaced by a blank
    // one, just like a failed decoding.
    if (decoded && decoded->width == image_.width && decoded->height == image_.height) {
        image_ = std::move(*decoded);
    } else {
        image_ = Image::filled(image_.width, image_.height);
    }
}

Image::Cover Texture::coverWithin(const Rect& uv) {
    if (opaque()) return Image::Cover::All;
    // A patch may change what is known.
    if (!opacityKnown_ || use_ != Use::Fixed) return Image::Cover::Some;
    // A part that ends on the edge between two texels ends there, whatever rounding did to it.
    constexpr double kSlack = 1e-3;
    // Both ends are inclusive texels: 0.25 to 0.5 of 100 texels gives 25 to 49. With the slack, an
    // edge that comes out as 49.9995 still starts at 50.
    const auto first = [](float at, int size) { return static_cast<int>(std::floor(at * size + kSlack)); };
    const auto last = [](float at, int size) { return static_cast<int>(std::ceil(at * size - kSlack)) - 1; };
    return image_.coverWithin(first(uv.x, image_.width), first(uv.y, image_.height),
                              last(uv.maxX(), image_.width), last(uv.maxY(), image_.height));
}

bool Texture::upload(RenderDevice& device, const TimeBudget& budget) {
    // Small enough that even a software driver sends a band of a screen-wide picture in a fraction of the
    // budgets it is given.
    constexpr int kBandRows = 64;
    if (uploaded()) return true;
    if (!decoded()) {
        // Pixels let go since the picture was last sent: a new context wants them again.
        decodeSoon();
        return false;
    }
    if (!current()) forgetDriver();
    prepare();
    if (image_.pixels.empty()) {
        handle(device);
        return true;
    }
    if (!device_) {
        device_ = &device;
        context_ = device.context();
        handle_ = device.createTexture(Image{image_.width, image_.height});
    }
    // One band goes even on a spent budget, so repeated calls always get to the end. A picture of
    // 150 rows goes as 64, 64 and 22.
    do {
        const int rows = std::min(kBandRows, image_.height - sentRows_);
        device.updateTexture(handle_, image_, sentRows_, rows);
        sentRows_ += rows;
    } while (sentRows_ < image_.height && !budget.spent());
    if (sentRows_ < image_.height) return false;
    // Only after the last band, since each band is read from `image_`. A patchable picture keeps
    // its pixels for later patches to write into.
    if (use_ == Use::Fixed) letGoOfPixels();
    return true;
}

unsigned Texture::handle(RenderDevice& device) {
    shown_ = true;
    if (!current()) forgetDriver();
    if (!device_) {
        prepare();
        device_ = &device;
        context_ = device.context();
        handle_ = device.createTexture(image_);
        sentRows_ = image_.height;
        if (use_ == Use::Fixed) letGoOfPixels();
    } else if (sentRows_ < image_.height) {
        upload(device, TimeBudget::unlimited());
    } else if (staleTo_ > 0) {
        device.updateTexture(handle_, image_, staleFrom_, staleTo_ - staleFrom_);
    }
    staleTo_ = 0;
    return handle_;
}

void Texture::dropPixels() {
    source_ = nullptr;
    // Cleared along with `source_`, or `prepare` would decode through a null pointer.
    pending_ = false;
    decoding_ = nullptr;
    image_.pixels = std::vector<Color>();
}

void Texture::letGoOfPixels() {
    if (!source_ || pending_) return;
    pending_ = true;
    // Assigning a new vector frees the memory, which `clear` would not. The size and `opaque` stay
    // in `image_`.
    image_.pixels = std::vector<Color>();
}

void Texture::forgetDriver() {
    device_ = nullptr;
    handle_ = 0;
    sentRows_ = 0;
    // The next upload sends the whole of `image_`, earlier patches included.
    staleTo_ = 0;
}

bool Texture::decoding() const {
    return decoding_ && !decoding_->finished;
}

bool Texture::holdsPixels() const {
    // A finished decoding that `prepare` has not yet taken counts too.
    return current() || (decoded() && (decoding_ || !image_.pixels.empty()));
}

bool Texture::forgetPixels() {
    // A decoding under way is left to finish on its own, and what it makes is not taken.
    if (!source_ || use_ != Use::Fixed || (!decoding() && !holdsPixels())) return false;
    // Must come before `forgetDriver`, which clears the device and handle used here.
    if (current()) device_->destroyTexture(handle_);
    forgetDriver();
    decoding_ = nullptr;
    pending_ = true;
    image_.pixels = std::vector<Color>();
    shown_ = false;
    keptAhead_ = false;
    return true;
}

// The present pixels stay in use. The bytes must decode to the same size, or `prepare` will later
// put a blank picture in their place.
void Texture::keepSource(std::string encoded) {
    source_ = std::make_shared<const std::string>(std::move(encoded));
}

SpriteFrame SpriteFrame::whole(Texture* texture) {
    return {texture, texture ? Rect(texture->size()) : Rect()};
}

// Needs a texture of non-zero size. On a sheet 100 wide, a frame from 20 to 50 runs from 20.5 to
// 49.5, so x is 0.205 and the width 0.29. Edges on the sheet's border are not drawn in, and an
// inner frame one texel wide shrinks to that texel's centre.
Rect SpriteFrame::uv() const {
    constexpr float kHalfTexel = 0.5F;
    const Size sheet = texture->size();
    const float left = rect.x > 0 ? rect.x + kHalfTexel : 0;
    const float top = rect.y > 0 ? rect.y + kHalfTexel : 0;
    const float right = rect.maxX() < sheet.width ? rect.maxX() - kHalfTexel : sheet.width;
    const float bottom = rect.maxY() < sheet.height ? rect.maxY() - kHalfTexel : sheet.height;
    return {left / sheet.width, top / sheet.height, (right - left) / sheet.width,
            (bottom - top) / sheet.height};
}

}  // namespace engine
