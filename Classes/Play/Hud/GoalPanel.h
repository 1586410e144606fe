#pragma once

#include <vector>

#include "ParserData/Records.h"
#include "ParserData/ResIds.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

/// The clock and the three-star targets, at the right of a level's battle.
class GoalPanel : public engine::NineSlice {
public:
    explicit GoalPanel(const LevelMap& level);

    /// Green within the level's time target, then red.
    void showClock(float seconds);
    /// Counts a drop towards its target, and answers an icon for the caller to place at `from`: it flies to
    /// that target, or off the screen. Null for a kind that cannot be dropped.
    engine::Node* collect(const Item4Play& drop, engine::Vec2 from);
    /// Nothing is collected any more.
    void reset();

private:
    struct Goal {
        Pic picture;
        int amount;
        int missing;
        engine::Sprite* badge;
        engine::Label* label;
    };

    void addGoal(const Item4Play& target);
    static void show(const Goal& goal);

    int starSeconds_;
    int shownSeconds_ = 0;
    engine::Label* clock_;
    std::vector<Goal> goals_;
};
