// A match on the game server, which settles every strike and says when the match is over.

#include "Base/Sound.h"
#include "Model/Counters.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/TopPanel.h"
#include "Play/PlayScreen.h"

void PlayScreen::onProcessMsg(Message& /*message*/) {
    // LATER(versus): onAttack, onIcrPower, onUseItem, ongameover, onLeftTb
}

void PlayScreen::sendAttack() {
    // LATER(versus): send move_'s damage, bombs, lasers, colourBombs, combo and flags
    move_ = {};
}

void PlayScreen::sendPowerUp(PowerUp /*powerUp*/) {
    // LATER(versus)
}

void PlayScreen::sendItem(BattleItem /*item*/) {
    // LATER(versus)
}

void PlayScreen::updateServerMatch() {
    // LATER(versus): drain queuedStrikes_, then pendingOutcome_ through endBattle
}

void PlayScreen::player1fireOnline(int combo, int damage, int defenseLoss) {
    if (playerFighter_->isBusy()) return;
    playerFighter_->fire({combo, static_cast<float>(damage), static_cast<float>(defenseLoss)}, rivalFighter_);
}

void PlayScreen::player2fireOnline(int combo, int damage, int defenseLoss) {
    if (rivalFighter_->isBusy()) return;
    topPanel_->showPower(Side::Right, 1);
    rivalFighter_->fire({combo, static_cast<float>(damage), static_cast<float>(defenseLoss)}, playerFighter_);
}

void PlayScreen::onBossMoveFireOnline(FireReport report, const Strike& strike) {
    if (report == FireReport::SequenceOver) return changeTurn(Turn::Player);
    if (report == FireReport::Hit) playSoundEffect(Sfx::Hit);
    topPanel_->showPower(Side::Right, 0);
    splash(Side::Left, 2);
    takeServerBlow(Side::Left, strike);
}

void PlayScreen::takeServerBlow(Side side, const Strike& strike) {
    Guard& guard = guardOf(side);
    guard.lastHpLoss = guard.shieldSeconds > 0 ? 0 : strike.value1;
    showLoss(side, truncateToInt(strike.value1), truncateToInt(strike.value2), side == Side::Left ? 50 : 150);
    wound(side, {.defense = strike.value2, .hp = guard.lastHpLoss});
}
