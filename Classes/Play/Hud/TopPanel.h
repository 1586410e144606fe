#pragma once

#include "Play/Fighters/Strike.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

struct PlayerModel;

/// Both fighters' HP, attack, defense and power, across the top of the battle.
class TopPanel : public engine::Sprite {
public:
    static constexpr float kStatsY = 48;
    static constexpr float kPlayerAttackX = 170;
    static constexpr float kPlayerDefenseX = 270;

    TopPanel();

    void showStats(Side side, const PlayerModel& model);
    /// `share` is 1 for a full bar.
    void showPower(Side side, float share);

private:
    struct Half {
        engine::ProgressTimer* power = nullptr;
        engine::ProgressTimer* hpBar = nullptr;
        engine::Label* hp = nullptr;
        engine::Label* attack = nullptr;
        engine::Label* defense = nullptr;
    };

    Half addHalf(Side side);

    Half player_;
    Half rival_;
};
