#pragma once

#include <string>

#include "Model/PlayerModel.h"
#include "Play/Fighters/Strike.h"
#include "engine/scene/Node.h"

/// One side of the waiting room: name plate, hero on its pedestal, rank and stats. It lies at the layer's
/// origin.
class ContenderView : public engine::Node {
public:
    explicit ContenderView(Side side);

    void show(const PlayerModel& model, int gold, const FighterStats& stats);
    void showGold(int gold);
    /// An empty seat.
    void clear();

private:
    bool isLeft() const { return side_ == Side::Left; }
    float centreX() const { return isLeft() ? 185 : 535; }
    /// Places text on the plate so that it starts beside the avatar.
    engine::Vec2 besideAvatar() const { return isLeft() ? engine::anchor::kRight : engine::anchor::kLeft; }
    void showAvatar(const PlayerModel* model);
    void addHero(const PlayerModel& model);
    void addStats(const FighterStats& stats);

    Side side_;
    // Each holds what is made afresh for a new contender.
    engine::Node* avatar_;
    engine::Node* details_;
    engine::Node* purse_;
    engine::Node* statBox_;
};
