#pragma once

#include "Base/BaseScreen.h"
#include "Model/GameTypes.h"

class BrelvinPice;

/// A battle as its tutorial drives it: the tutorial waits for the board to settle and makes each scripted
/// move in the player's place. The battle screen is one.
class TutoredBattle : public BaseScreen {
public:
    virtual bool isOver() const = 0;
    /// Settled, and free to take a move.
    virtual bool isBoardReady() const = 0;
    virtual BrelvinPice* pieceAt(int cell) const = 0;

    virtual void swapBrelvin1(int from, int to) = 0;
    virtual void userItem(BattleItem item) = 0;
    /// Disarms the magic item, whose target the tutorial then strikes itself with `eatBrelvinMagic`.
    virtual void setisusermagic4tut() = 0;
    virtual int eatBrelvinMagic(int cell) = 0;
    /// The script is over, and the battle goes on as any other.
    virtual void finishTut() = 0;
};
