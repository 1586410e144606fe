#pragma once

#include <functional>

#include "ParserData/ResIds.h"
#include "engine/scene/Sprite.h"

/// Turns picture ids into textures and sprites. A picture that cannot be had gives a null texture and
/// sprites that show nothing.
class MySprite {
public:
    /// Decoded on first use and cached from then on.
    static engine::Texture* getTexttureCacle(Pic id);
    /// The same with the picture's file read on another thread, for a large one that is not shown at once.
    /// `done` has it on the game thread, or null.
    static void getTexttureSoon(Pic id, std::function<void(engine::Texture*)> done);

    static engine::Sprite* create(Pic id);
    static engine::Sprite* create(Pic id, engine::Rect part);
    static engine::SpriteFrame createSpriteFrame(Pic id, engine::Rect part);

    static engine::NineSlice* createUiScale(engine::Rect capInsets, Pic id);
    static engine::NineSlice* createUiScale(Pic id, engine::Rect part, engine::Rect capInsets);

    static void setTexture(engine::Sprite* sprite, Pic id);
    static void setTexture(engine::Sprite* sprite, Pic id, engine::Rect part);
};
