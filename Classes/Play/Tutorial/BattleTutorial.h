#pragma once

#include "Play/Tutorial/BattleScript.h"
#include "Play/Tutorial/TutorialLayer.h"

class TutoredBattle;

namespace engine {
class Sprite;
}

/// Leads the player through `kBattleScript`. The battle below takes no touches meanwhile: the overlay makes
/// each move in the player's place, and waits for the board before it shows or makes one.
class BattleTutorial : public TutorialLayer {
public:
    void setPlayScreen(TutoredBattle* battle);

    /// The swipe that the hand is showing, or null.
    const Moveplaytype* shownSwipe() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    void setUp() override;
    void introduce();
    const Moveplaytype& move() const { return kBattleScript[step_]; }
    void whenBoardIsReady(const Step& then);

    void nextMove();
    void explainMove();
    void nextutplay(float seconds);
    void showHint();
    void anihand();
    void showPiece(engine::Sprite* copy, int cell) const;
    void showItem(BattleItem item) const;
    void hideHint();

    void onMoveDone();
    void makeMove();

    engine::Weak<TutoredBattle> battle_;
    std::size_t step_ = 0;
    ScriptedSwipe swipe_;
    engine::Sprite* buttonFace_ = nullptr;
    std::array<engine::Sprite*, 2> copies_{};
    engine::Node* hand_ = nullptr;
};
