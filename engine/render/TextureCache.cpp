/*
 * Hands out one shared texture for each key and limits how long decoded pixels stay in memory.
 * Background requests let a worker thread read or decode the bytes and then change the maps on the
 * game thread through `add` or `addEncoded`. `wantSoon` stamps a texture with `frame_` and
 * `letGoOfUnwanted` ages it out, while `uploadSoon` takes it off that clock and queues it in
 * `uploads_`.
 */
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
    // The lookup leaves an empty entry for a new key. For a key already filled, `image` is dropped
    // unused.
    Ref<Texture>& texture = textures_[key];
    if (!texture) texture = make<Texture>(std::move(image));
    if (!keepsPixels_) texture->dropPixels();
    return texture;
}

Texture* TextureCache::addEncoded(const std::string& key, std::string bytes) {
    if (Texture* texture = find(key)) return texture;
    std::optional<Image> measured = Image::measure(bytes);
    if (!measured) return nullptr;
    if (!keepsPixels_) return add(key, std::move(*measured));
    return textures_[key] = make<Texture>(*measured, std::move(bytes));
}

Texture* TextureCache::load(const std::string& path) {
    if (Texture* texture = find(path)) return texture;
    return addEncoded(path, files().read(path));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [this](const auto& entry) {
        Texture* texture = entry.second.get();
        const auto wanted = wanted_.find(texture);
        // The cache holds one reference and an entry in `wanted_` a second, so a wanted texture
        // counted at 2 is unused, while one at 3 is held elsewhere, be it only by `uploads_`.
        if (texture->holderCount() > (wanted != wanted_.end() ? 2 : 1)) return false;
        // Left in place, this entry would keep the texture alive after its key is gone.
        if (wanted != wanted_.end()) wanted_.erase(wanted);
        return true;
    });
}

void TextureCache::wantSoon(Texture* texture) {
    if (!texture->decoded()) texture->decodeSoon();
    // Only a picture that can be decoded again may let go of its pixels, and one asked for ahead keeps them.
    if (!texture->hasSource() || texture->keptAhead()) return;
    wanted_.insert_or_assign(texture, Wanted{texture, frame_});
}

void TextureCache::letGoOfUnwanted() {
    // About a second of frames: long enough that a picture scrolled out and back in is not decoded anew.
    constexpr unsigned kFramesKept = 60;
    ++frame_;
    std::erase_if(wanted_, [this](const auto& entry) {
        const Wanted& wanted = entry.second;
        // Unsigned subtraction stays right when `frame_` wraps round. A picture last wanted at 100
        // goes in the call that raises `frame_` to 160.
        if (frame_ - wanted.frame < kFramesKept) return false;
        // A picture being decoded is let go of once that is over.
        if (wanted.texture->decoding()) return false;
        forget(wanted.texture);
        return true;
    });
}

void TextureCache::letGoOfNeverShown() {
    // `forget` may shorten `uploads_` but leaves `textures_` alone, so this loop stays valid.
    // Entries in `wanted_` stay as well and age out as usual.
    for (const auto& [key, texture] : textures_) {
        if ((texture->holdsPixels() || texture->decoding()) && !texture->shown()) forget(texture);
    }
}

void TextureCache::forget(Texture* texture) {
    // One let go of before it was sent is sent once it is decoded again, if it is wanted then.
    if (texture->forgetPixels())
        std::erase_if(uploads_, [texture](const Ref<Texture>& waiting) { return waiting.get() == texture; });
}

std::size_t TextureCache::neverShownBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_) {
        if (texture->holdsPixels() && !texture->shown()) {
            const Size size = texture->size();
            bytes +=
                static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Color);
        }
    }
    return bytes;
}

void TextureCache::uploadSoon(Texture* texture) {
    if (!keepsPixels_) return;
    // Asked for ahead, it is kept, even by one that a frame has wanted already.
    texture->setKeptAhead();
    wanted_.erase(texture);
    if (texture->uploaded() || std::ranges::find(uploads_, texture, &Ref<Texture>::get) != uploads_.end())
        return;
    texture->decodeSoon();
    uploads_.emplace_back(texture);
}

Ref<Texture> TextureCache::nextUpload() {
    // The first ready one is taken, not the first in line, so a slow decode holds up nobody behind
    // it. One already uploaded counts as ready too, which gets it off the list.
    const auto ready = std::ranges::find_if(
        uploads_, [](const Texture* texture) { return texture->uploaded() || texture->decoded(); });
    if (ready == uploads_.end()) return nullptr;
    Ref<Texture> texture = *ready;
    uploads_.erase(ready);
    return texture;
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
    answerWhenMade(loads_, path, std::move(done), [this, path] {
        std::string bytes = files().read(path);
        std::optional<Image> image = Image::decode(bytes);
        return Adding([this, path, image = std::move(image), bytes = std::move(bytes)]() mutable {
            // The key may have been filled while the worker was decoding; that texture then wins
            // and this image is discarded.
            Texture* texture = find(path);
            if (image && !texture) {
                texture = add(path, std::move(*image));
                if (keepsPixels_) texture->keepSource(std::move(bytes));
            }
            return texture;
        });
    });
}

void TextureCache::addEncodedSoon(const std::string& key, std::function<std::string()> read,
                                  std::function<void(Texture*)> done) {
    answerWhenMade(reads_, key, std::move(done), [this, key, read = std::move(read)] {
        // `read()` runs while the capture is built, on the worker; only `addEncoded` is left for
        // the game thread.
        return Adding([this, key, bytes = read()]() mutable { return addEncoded(key, std::move(bytes)); });
    });
}

void TextureCache::answerWhenMade(std::map<std::string, Load>& loads, const std::string& key,
                                  std::function<void(Texture*)> done, std::function<Adding()> make) {
    if (Texture* texture = find(key)) return done(texture);
    Load& load = loads[key];
    load.receivers.push_back(std::move(done));
    if (load.decoding.valid()) return;
    load.decoding = std::async(std::launch::async, [&loads, key, make = std::move(make)] {
        runOnGameThread([&loads, key, adding = make()] {
            // The entry leaves `loads` before the receivers are called, so one that asks for the
            // same key again after a failure starts a new load instead of growing the list being
            // walked.
            const auto load = loads.extract(key);
            Texture* texture = adding();
            for (const auto& receiver : load.mapped().receivers) receiver(texture);
        });
    });
}

TextureCache& textures() {
    return perRun<TextureCache>();
}

}  // namespace engine
