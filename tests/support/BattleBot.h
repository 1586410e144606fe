#pragma once

#include <string_view>

#include "Play/PlayScreen.h"
#include "support/GameDriver.h"

struct Swap {
    int from = board::kNoCell;
    int to = board::kNoCell;
    /// Roughly what the swap is worth at first sight; 0 for one that goes back.
    int worth = 0;
};

/// All 84 swaps of a board, each judged by trying it.
std::vector<Swap> everySwap(const board::Grid& grid);
Swap bestSwap(const board::Grid& grid);

/// Plays the battle on screen, by touch.
class BattleBot {
public:
    explicit BattleBot(GameDriver& game) : game_(game) {}

    /// Called after each frame that the bot waits.
    std::function<void()> meanwhile;

    /// Throws when no battle is on screen.
    PlayScreen& battle() const;
    /// Goes straight into a level, with the items that the player owns, and waits for the first turn.
    void enter(int level);

    /// Waits until the board is the player's (true) or the result popup is open (false). Throws when neither
    /// comes, or when the board has settled in disorder.
    bool awaitTurn();
    void drag(Swap swap);
    void tapBoth(Swap swap);
    void tapItemSlot(int slot);
    void tapPause();
    /// Makes the best swap at every turn, and answers how many that took.
    int playToTheEnd();

    /// Replaces the pieces, top row first; blanks are skipped. A digit is a kind, and a `b` or an `l` after
    /// it makes a bomb or a laser of it; `*` is a colour bomb. A dot takes a kind that makes no run or move.
    void arrange(std::string_view picture);
    /// Throws when a board that is the player's is not at rest, in order and with a move.
    void checkBoard() const;

private:
    GameDriver& game_;
};
