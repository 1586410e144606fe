/*
 * Cuts a picture into frames and lends out sprites of each, reusing them after a clear instead of
 * making new ones.
 */
#include "Play/Lightning/ListStorm.h"

#include "Base/MySprite.h"

using namespace engine;

Sprite* iTemStorm::get() {
    // A reused sprite still has the scale, rotation and position of its last use, so the caller
    // must set them all.
    if (inUse_ == sprites_.size()) sprites_.emplace_back(make<Sprite>(frame_));
    return sprites_[inUse_++];
}

ListStorm::ListStorm(Texture* texture, int columns, int rows) {
    const int width = static_cast<int>(texture->size().width) / columns;
    const int height = static_cast<int>(texture->size().height) / rows;
    for (int frame = 0; frame < columns * rows; ++frame) {
        // With 8 columns, frame 9 is column 1 of row 1.
        pools_.emplace_back(
            iTemStorm::create(texture, {frame % columns * width, frame / columns * height, width, height}));
    }
}

ListStorm* ListStorm::create(Pic sheet, int columns, int rows) {
    Texture* texture = MySprite::getTexttureCacle(sheet);
    return texture && columns > 0 && rows > 0 ? make<ListStorm>(texture, columns, rows) : nullptr;
}

void ListStorm::clear() {
    for (iTemStorm* pool : pools_) pool->clear();
}
