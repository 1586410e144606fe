/*
 * Moves the game along by calling the menu's own methods or by tapping, then lets it run until the
 * expected screen or figures appear. The two menu steps settle first and throw DriverError if
 * another screen is up.
 */
#include "support/VersusRoad.h"

#include "Play/Fighters/BaseHero.h"
#include "Play/PlayScreen.h"
#include "Screen/MenuScreen.h"
#include "Socket/WaitScreen.h"

namespace versus_road {
namespace {

MenuScreen& menu(GameDriver& game) {
    game.settle();
    if (!game.isOn<MenuScreen>()) throw DriverError("not on the menu: " + game.describe());
    return *game.screen<MenuScreen>();
}

template <class Screen>
void arriveAt(GameDriver& game) {
    game.waitFor([&] { return game.isOn<Screen>(); });
    game.settle();
}

}  // namespace

void knock(GameDriver& game) {
    menu(game).checkGotopvp();
}

void openStakes(GameDriver& game) {
    menu(game).showBet(false);
}

void enterWaitingRoom(GameDriver& game, const char* caption) {
    game.tapLabel(caption);
    arriveAt<WaitScreen>(game);
}

// The picker's slots lie 120 apart from x = 120, so an item of value 2 is tapped at x = 360.
void packItem(GameDriver& game, BattleItem item, int times) {
    while (times-- > 0) game.tap({120 + 120 * static_cast<int>(item), 67});
}

void awaitRival(GameDriver& game) {
    game.waitFor([&] { return game.visible<BaseHero>().size() == 2; });
}

void awaitBattle(GameDriver& game) {
    arriveAt<PlayScreen>(game);
}

}  // namespace versus_road
