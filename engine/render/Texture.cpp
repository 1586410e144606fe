#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/RenderDevice.h"

namespace engine {

Texture::Texture(Image image, Use use) : image_(std::move(image)), use_(use) {}

Texture::Texture(const Image& measured, std::string encoded)
    : image_{measured.width, measured.height}, encoded_(std::move(encoded)), use_(Use::Fixed) {}

Texture::~Texture() {
    if (device_) device_->destroyTexture(handle_);
}

void Texture::patch(int x, int y, const Image& piece) {
    if (piece.pixels.empty()) return;
    for (int row = 0; row < piece.height; ++row)
        std::copy_n(&piece.at(0, row), piece.width, &image_.at(x, y + row));
    staleFrom_ = staleTo_ > 0 ? std::min(staleFrom_, y) : y;
    staleTo_ = std::max(staleTo_, y + piece.height);
}

void Texture::prepare() {
    if (encoded_.empty()) return;
    std::optional<Image> decoded = Image::decode(std::exchange(encoded_, {}));
    if (decoded && decoded->width == image_.width && decoded->height == image_.height) {
        image_ = std::move(*decoded);
    } else {
        image_ = Image::filled(image_.width, image_.height);
    }
}

unsigned Texture::handle(RenderDevice& device) {
    prepare();
    if (!device_) {
        device_ = &device;
        handle_ = device.createTexture(image_);
        if (use_ == Use::Fixed) dropPixels();
    } else if (staleTo_ > 0) {
        device.updateTexture(handle_, image_, staleFrom_, staleTo_ - staleFrom_);
    }
    staleTo_ = 0;
    return handle_;
}

void Texture::dropPixels() {
    encoded_ = std::string();
    image_.pixels = std::vector<Color>();
}

SpriteFrame SpriteFrame::whole(Texture* texture) {
    return {texture, texture ? Rect(texture->size()) : Rect()};
}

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
