#include "Base/MySprite.h"

#include "ParserData/Res.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

/// The picture's file; empty when the entry does not fit its container.
std::string unpack(const DataResZip& entry) {
    const auto span = Res::pictureSpan(entry);
    // Only the picture's own bytes are read, not the whole container.
    return span ? Res::restorePicture(entry, files().read(entry.containers[0], span->first, span->second))
                : std::string();
}

/// What reads the picture's file: from its container when it is packed there, else the file under `key`.
std::function<std::string()> readerOf(Pic id, const std::string& key) {
    const DataResZip* entry = Res::getInstance()->pictureEntry(id);
    if (!entry || entry->size == 0) return [key] { return files().read(key); };
    return [entry = *entry] { return unpack(entry); };
}

}  // namespace

Texture* MySprite::getTexttureCacle(Pic id) {
    const std::string key = Res::getImg(id);
    if (key.empty()) return nullptr;
    if (Texture* cached = textures().find(key)) return cached;
    return textures().addEncoded(key, readerOf(id, key)());
}

void MySprite::getTexttureSoon(Pic id, std::function<void(Texture*)> done) {
    const std::string key = Res::getImg(id);
    if (key.empty()) return done(nullptr);
    textures().addEncodedSoon(key, readerOf(id, key), std::move(done));
}

Sprite* MySprite::create(Pic id) {
    return make<Sprite>(getTexttureCacle(id));
}

Sprite* MySprite::create(Pic id, Rect part) {
    return make<Sprite>(createSpriteFrame(id, part));
}

SpriteFrame MySprite::createSpriteFrame(Pic id, Rect part) {
    return {getTexttureCacle(id), part};
}

NineSlice* MySprite::createUiScale(Rect capInsets, Pic id) {
    return make<NineSlice>(SpriteFrame::whole(getTexttureCacle(id)), capInsets);
}

NineSlice* MySprite::createUiScale(Pic id, Rect part, Rect capInsets) {
    if (part == Rect()) return createUiScale(capInsets, id);
    return make<NineSlice>(createSpriteFrame(id, part), capInsets);
}

void MySprite::setTexture(Sprite* sprite, Pic id) {
    sprite->setTexture(getTexttureCacle(id));
}

void MySprite::setTexture(Sprite* sprite, Pic id, Rect part) {
    sprite->setFrame(createSpriteFrame(id, part));
}
