#pragma once

#include <functional>
#include <vector>

#include "Base/RowSource.h"
#include "engine/scene/Layer.h"

struct Goal;
struct Item4Play;

/// What a list of goals asks of the screen that holds it.
class GoalHost {
public:
    /// Flies each of the gifts just paid to the header, and brings that up to date.
    virtual void showPaid(const std::vector<Item4Play>& gifts) = 0;
    /// Shows a panel in the middle of the screen until the next touch.
    virtual void showUntilTouched(engine::Node* panel) = 0;

protected:
    ~GoalHost() = default;
};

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

    explicit GoalList(GoalHost* screen) : screen_(screen) {}

    GoalHost* screen() const { return screen_; }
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

public:
    /// A gift's reward cell, as a row shows it.
    static engine::Node* giftNode(const Item4Play& gift);

private:
    /// It outlives its layer, of which this is part.
    GoalHost* screen_;
    engine::TableView* table_ = nullptr;
};
