#pragma once

#include <vector>

class GameDriver;

/// A patient player of ordinary skill. It reads the game's state to decide, changes it only by touch, and
/// watches no videos. It is `stuck` when its last battle fell short.
namespace campaign {

/// How one try at a level went.
struct Battle {
    int level = 0;
    bool won = false;
    /// The level's best so far.
    int stars = 0;
    int moves = 0;
    int seconds = 0;
    int itemsUsed = 0;
};

// Getting about (Travel.cpp).

/// From a first start, through all six, to the menu.
void followTutorials(GameDriver& game);
/// From a result popup or any screen above the menu.
void goToMenu(GameDriver& game);
/// From the menu, or from the result popup of this level or the one before.
void startBattle(GameDriver& game, int level);

// The battle on screen (Tactics.cpp).

/// Plays up to the result popup.
Battle fight(GameDriver& game, bool stuck);

// Gifts, goals, the wheel and mana (Errands.cpp).

bool hasErrands();
/// From the menu and back to it. Leaves enough mana for a battle.
void runErrands(GameDriver& game);

// Heroes and items (Spending.cpp).

bool wantsToSpend(bool stuck);
/// From the menu and back to it.
void spend(GameDriver& game, bool stuck);

// The figures (Report.cpp).

void printBattle(const Battle& battle);
void printSummary(const std::vector<Battle>& battles, int stalls);

}  // namespace campaign
