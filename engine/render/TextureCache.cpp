#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/core/GameThread.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"

namespace engine {

Texture* TextureCache::find(std::string_view key) const {
    const auto found = textures_.find(key);
    return found != textures_.end() ? found->second.get() : nullptr;
}

Texture* TextureCache::add(const std::string& key, Image image) {
    Ref<Texture>& texture = textures_[key];
    if (!texture) texture = make<Texture>(std::move(image));
    if (!keepsPixels_) texture->dropPixels();
    return texture;
}

Texture* TextureCache::addEncoded(const std::string& key, std::string_view bytes) {
    if (Texture* texture = find(key)) return texture;
    std::optional<Image> measured = Image::measure(bytes);
    if (!measured) return nullptr;
    if (!keepsPixels_) return add(key, std::move(*measured));
    // What is loaded now is usually shown within a few frames: a screen or popup being built, or what an
    // effect is about to show.
    Texture* texture = textures_[key] = make<Texture>(*measured, std::string(bytes));
    texture->decodeSoon();
    return texture;
}

Texture* TextureCache::load(const std::string& path) {
    if (Texture* texture = find(path)) return texture;
    return addEncoded(path, files().read(path));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->holderCount() == 1; });
}

Ref<Texture> TextureCache::nextUpload() {
    const auto ready = std::ranges::find_if(
        uploads_, [](const Texture* texture) { return texture->uploaded() || texture->decoded(); });
    if (ready == uploads_.end()) return nullptr;
    Ref<Texture> texture = *ready;
    uploads_.erase(ready);
    return texture;
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
    if (Texture* texture = find(path)) return done(texture);
    Load& load = loads_[path];
    load.receivers.push_back(std::move(done));
    if (load.decoding.valid()) return;
    load.decoding = std::async(std::launch::async, [this, path] {
        std::string bytes = files().read(path);
        std::optional<Image> image = Image::decode(bytes);
        runOnGameThread([this, path, image = std::move(image), bytes = std::move(bytes)]() mutable {
            finishLoad(path, std::move(image), std::move(bytes));
        });
    });
}

void TextureCache::finishLoad(const std::string& path, std::optional<Image> image, std::string bytes) {
    const auto load = loads_.extract(path);
    Texture* texture = find(path);
    if (image && !texture) {
        texture = add(path, std::move(*image));
        if (keepsPixels_) texture->keepSource(std::move(bytes));
    }
    for (const auto& receiver : load.mapped().receivers) receiver(texture);
}

TextureCache& textures() {
    return perRun<TextureCache>();
}

}  // namespace engine
