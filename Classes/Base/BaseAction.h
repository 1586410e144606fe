#pragma once

#include <functional>
#include <vector>

#include "ParserData/ResIds.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

/// An animation cut from a sheet of equal frames, played as a short-lived sprite.
///
///     AniBomb::create()->runAc(layer, centre, 1, 0.02F, 1.5F, 0);
class BaseAction : public engine::RefCounted {
public:
    static constexpr float kForever = -1;

    /// `init` replaces the frames and `add` appends to them, row by row.
    void init(Pic sheet, int rows, int columns, int frameWidth, int frameHeight);
    void add(Pic sheet, int rows, int columns, int frameWidth, int frameHeight);

    engine::Sprite* getFirst() const;
    engine::Action* getAnimate(float frameSeconds) const;

    /// Plays once and removes the sprite, unless `loops` is `kForever`: that starts at once and never ends.
    engine::Sprite* runAc(engine::Node* parent, engine::Vec2 position, float loops, float frameSeconds,
                          float scale, float delay) const;
    engine::Sprite* runAcWithCb(engine::Node* parent, engine::Vec2 position, float loops, float frameSeconds,
                                float scale, float delay, std::function<void()> onEnd) const;

protected:
    int tag_ = 0;

private:
    std::vector<engine::SpriteFrame> frames_;
};

template <Pic kSheet, int kRows, int kColumns, int kFrameWidth, int kFrameHeight, int kTag = 0>
class AniPreset : public BaseAction {
public:
    static AniPreset* create() { return engine::make<AniPreset>(); }

    AniPreset() {
        tag_ = kTag;
        init(kSheet, kRows, kColumns, kFrameWidth, kFrameHeight);
    }
};

using Ani4 = AniPreset<Pic::FlameSheet, 1, 13, 90, 100>;
using AniBlood = AniPreset<Pic::HitSplashSheet, 1, 10, 100, 100>;
using AniHitOfPlayer = AniPreset<Pic::SlashSheet, 1, 7, 150, 90, 3010>;
using AniHitOfPlayer2 = AniPreset<Pic::SlashSheet2, 2, 4, 150, 90, 3011>;
using AniBomb = AniPreset<Pic::ExplosionSheet, 5, 5, 192, 192>;
using AniEndGame = AniPreset<Pic::EndBurstSheet, 4, 5, 192, 192>;

class CusTomeMoveTo {
public:
    /// A move that ends wherever `followed` stands by then, or last stood.
    static engine::Action* create(float seconds, engine::Node* followed);
};
