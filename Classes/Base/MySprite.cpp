#include "Base/MySprite.h"

#include "ParserData/Res.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using namespace std::string_view_literals;

namespace {

// The asset build blanks the first bytes of each packed picture; these put them back.
constexpr auto kPngHeader = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto kJpegHeader = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xDB"sv;
static_assert(kPngHeader.size() == 16 && kJpegHeader.size() == 22);

std::string_view headerOfType(int type) {
    if (type == 1) return kPngHeader;
    return type == 2 ? kJpegHeader : ""sv;
}

/// The picture's file; empty when the entry does not fit its container.
std::string unpack(const DataResZip& entry) {
    if (entry.containers.empty() || entry.offsets.empty() || entry.offsets[0] < 0 || entry.size < 0)
        return {};
    const auto offset = static_cast<std::size_t>(entry.offsets[0]);
    const auto size = static_cast<std::size_t>(entry.size);
    const std::string_view header = headerOfType(entry.headerType);
    std::string picture = files().read(entry.containers[0], offset, size);
    if (picture.empty() || size < header.size()) return {};
    return picture.replace(0, header.size(), header);
}

}  // namespace

Texture* MySprite::getTexttureCacle(Pic id) {
    const std::string key = Res::getImg(id);
    if (key.empty()) return nullptr;
    if (Texture* cached = textures().find(key)) return cached;

    const DataResZip* entry = Res::getInstance()->pictureEntry(id);
    if (!entry || entry->size == 0) return textures().load(key);
    return textures().addEncoded(key, unpack(*entry));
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
