/*
 * Collects whatever the model says is due, by touch, and moves the clock when mana is short.
 * hasErrands() and runErrands() test the same five conditions, so a new errand has to go into
 * both.
 */
#include <algorithm>

#include "Campaign.h"
#include "Dialog/GiftDialog.h"
#include "Model/GameManager.h"
#include "Model/Mana.h"
#include "Model/MissionManager.h"
#include "support/GameDriver.h"

namespace campaign {

namespace {

GameManager& model() {
    return *GameManager::Instance();
}

bool needsRest() {
    return model().getMana() < kManaPerBattle;
}

bool hasOnlineGift() {
    return model().getStatusOnlineGift() == 0;
}

bool hasGoalToClaim() {
    MissionManager* goals = MissionManager::getInstance();
    return goals->checkNotiAchievement() || goals->checkNotiMission();
}

void claimGift(GameDriver& game, Pic menuButton) {
    // The first menu of a day opens the daily gift by itself.
    if (!game.popup<GiftDialog>()) game.tapPicture(menuButton);
    game.tapLabel(Txt::Claim);
    game.tapPicture(Pic::CloseButton);
    game.waitFor([&] { return !game.popup(); });
}

void turnWheel(GameDriver& game) {
    const int turns = model().getTurnSpin();
    game.tapPicture(Pic::MenuWheel);
    game.tapLabel(Txt::Spin);
    // The turn count in the model, not the animation, tells that the spin was taken. One turn is
    // used per call; others wait for the next errands.
    game.waitFor([&] { return model().getTurnSpin() < turns; });
    goToMenu(game);
}

/// Claims in every row, scrolling down to the last.
void claimRows(GameDriver& game) {
    constexpr int kScrolls = 5;
    for (int scrolls = 0; scrolls <= kScrolls; ++scrolls) {
        // The buttons are counted once per pass, before the taps change what is on screen.
        for (auto due = game.pictures(Pic::ClaimButton).size(); due > 0; --due)
            game.tapPicture(Pic::ClaimButton);
        game.drag({200, 300}, {200, 600}, 30);
        game.run(1);
    }
}

void claimGoals(GameDriver& game) {
    game.tapPicture(Pic::MenuAchievements);
    game.settle();
    claimRows(game);
    for (auto due = game.pictures(Pic::ChestReady).size(); due > 0; --due) {
        game.tapPicture(Pic::ChestReady);
        // Puts away the panel that shows what was in it.
        game.tap(kScreenCentre);
    }
    game.tapLabel(Txt::Achievements);
    claimRows(game);
    // Stops here because a goal left over would keep hasErrands() true and send the player back
    // before every battle.
    if (hasGoalToClaim()) throw DriverError("a goal cannot be claimed: " + game.describe());
    goToMenu(game);
}

}  // namespace

bool hasErrands() {
    return needsRest() || model().isRcvDailygift() || hasOnlineGift() || model().getTurnSpin() > 0 ||
           hasGoalToClaim();
}

void runErrands(GameDriver& game) {
    // Long enough to fill the mana from zero to its cap. It comes first, as the later clock may
    // make gifts due that the checks below then find.
    if (needsRest()) game.moveClock(std::int64_t{kManaCap} * ManaPool::kSecondsPerPoint);
    if (model().isRcvDailygift()) claimGift(game, Pic::MenuDailyGift);
    if (hasOnlineGift()) claimGift(game, Pic::MenuOnlineGift);
    if (model().getTurnSpin() > 0) turnWheel(game);
    if (hasGoalToClaim()) claimGoals(game);
}

}  // namespace campaign
