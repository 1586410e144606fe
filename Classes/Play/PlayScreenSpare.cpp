// Ways to drive a battle that the game's screens do not use.

#include "Base/AppManager.h"
#include "Base/Progress.h"
#include "Play/BattleLayout.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/TopPanel.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

// A call while the screen isn't live only leaves a pending mark and touches nothing else. A call
// on a live screen clears that mark, hides the progress display and restarts the board.
void PlayScreen::startMatch() {
    startMatchPending_ = !isLive();
    if (startMatchPending_) return;
    Progress::hide();
    restartBoard();
}

void PlayScreen::onCLickEndGame(int buttonTag) {
    constexpr int kAgain = 1;
    constexpr int kToMenu = 6;
    if (buttonTag == kAgain) return startMatch();
    if (buttonTag == kToMenu) AppManager::getInstance()->backFromPlayToMenu();
    // Tags 2 to 6 finish the screen, so the menu button does so too, right after the line above.
    // Tag 1 has already returned, and tags such as 0 or 7 do nothing.
    if (buttonTag > kAgain && buttonTag <= kToMenu) finish();
}

/// The fight without turns: the boss strikes by the clock, and the hero whenever the power bar is full.
void PlayScreen::updateFire(float dt) {
    if (state_ != BattleState::Playing) return;
    aniPlayerFire();
    // The clock runs on below zero while the rival is busy, so the boss strikes on the first
    // update that finds it free. The new delay replaces the remainder instead of adding to it.
    bossFireSeconds_ -= dt;
    if (bossFireSeconds_ <= 0 && !rivalFighter_->isBusy()) {
        bossFireSeconds_ = fight::bossDelay(ruleRandom());
        aniBossFire();
    }
    checkDefeats();
}

void PlayScreen::aniPlayerFire() {
    // strikeWithMove swaps the whole move for a fresh one, so the same full bar can't strike
    // twice.
    if (move_.power >= fight::kFullPower && !playerFighter_->isBusy()) strikeWithMove();
}

void PlayScreen::aniMoveFireBoss(Vec2 from, Vec2 to, ColorF color) {
    constexpr float kSeconds = 0.4F;
    ParticleConfig config = ParticleConfig::galaxy();
    config.startColor.base = color;
    config.duration = kSeconds;
    config.removeWhenFinished = true;
    // Offline, `from` is ignored and the effect sets out from a fixed point. The particles last as
    // long as the flight.
    addEffect(make<ParticleSystem>(config), online_ ? from : Vec2{500, 920}, battle::kZOverBoard)
        ->runAction(act::moveTo(kSeconds, to));
}

void PlayScreen::onPlusA() {
    modelOf(Side::Left).defense += 10;
    setInfoPlayer();
    glowAtStats(TopPanel::kPlayerDefenseX);
}

void PlayScreen::onPlusB() {
    modelOf(Side::Left).attack += 2;
    setInfoPlayer();
    glowAtStats(TopPanel::kPlayerAttackX);
}
