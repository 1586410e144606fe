#pragma once

#include "support/GameDriver.h"

/// Walks from the menu into a versus match against a recorded opponent. Each step starts where the one before
/// it ends, and throws when it does not arrive.
///
///     versus_road::openStakes(game);
///     versus_road::enterWaitingRoom(game, "500");
///     versus_road::awaitBattle(game);
namespace versus_road {

/// Does what the menu's switched-off versus button would.
void knock(GameDriver& game);
/// Straight to the stake chooser, past the sign-in, so that no HTTP service is needed.
void openStakes(GameDriver& game);
/// `caption` is that of a stake card, which the player must be able to afford.
void enterWaitingRoom(GameDriver& game, const char* caption);
/// Taps the item in the picker.
void packItem(GameDriver& game, BattleItem item, int times = 1);
/// Until the rival stands on its pedestal.
void awaitRival(GameDriver& game);
void awaitBattle(GameDriver& game);

}  // namespace versus_road
