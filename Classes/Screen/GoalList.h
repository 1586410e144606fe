#pragma once

#include <functional>

#include "Base/RowSource.h"
#include "engine/scene/Layer.h"

class AchievementScreen;
struct Goal;

/// What the lists of missions and of achievements share: a table of goals, each with its progress and a
/// button that claims its gifts.
class GoalList : public engine::Layer, public RowSource<> {
protected:
    enum class State { Running, Complete, Claimed };

    struct ClaimButton {
        engine::Vec2 position;
        float captionSize;
        float captionLift;
    };

    explicit GoalList(AchievementScreen* screen) : screen_(screen) {}

    AchievementScreen* screen() const { return screen_; }
    void createTable(engine::Size size);
    /// For a goal whose gifts have just been paid.
    void showClaimed(const Goal& goal);

    static State stateOf(bool complete, bool claimed);
    static engine::Color textColor(State state);
    /// It fills the row, but for a gap to its neighbours.
    void addBackground(engine::Node* row);
    static void addProgress(engine::Node* row, engine::Vec2 position, int value, int target);
    /// A check mark takes the place of the button once the gifts are claimed.
    static void addClaimButton(engine::Node* row, const ClaimButton& look, State state,
                               std::function<void()> claim);

private:
    /// It outlives its layer, of which this is part.
    AchievementScreen* screen_;
    engine::TableView* table_ = nullptr;
};
