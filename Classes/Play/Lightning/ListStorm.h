#pragma once

#include <vector>

#include "ParserData/ResIds.h"
#include "engine/scene/Sprite.h"

/// The sprites of one frame of the bolt picture. They are drawn by hand and never join the scene.
class iTemStorm : public engine::RefCounted {
public:
    explicit iTemStorm(engine::SpriteFrame frame) : frame_(std::move(frame)) {}
    static iTemStorm* create(engine::Texture* texture, engine::Rect rect) {
        return engine::make<iTemStorm>(engine::SpriteFrame{texture, rect});
    }

    engine::Sprite* get();
    /// Makes every sprite free again.
    void clear() { inUse_ = 0; }

private:
    engine::SpriteFrame frame_;
    std::vector<engine::Ref<engine::Sprite>> sprites_;
    std::size_t inUse_ = 0;
};

/// A picture cut into frames, row by row from the top, with a pool of sprites for each.
class ListStorm : public engine::RefCounted {
public:
    ListStorm(engine::Texture* texture, int columns, int rows);
    /// Null when the picture cannot be loaded.
    static ListStorm* create(Pic sheet, int columns, int rows);

    int frameCount() const { return static_cast<int>(pools_.size()); }
    engine::Sprite* get(int frame) { return pools_[frame]->get(); }
    void clear();

private:
    std::vector<engine::Ref<iTemStorm>> pools_;
};
