// Whose turn it is, and when each side strikes.

#include "Base/Toast.h"
#include "Base/Util.h"
#include "Model/Counters.h"
#include "Model/PlayerModel.h"
#include "Play/BattleLayout.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kTurnToastSeconds = 1.5F;
constexpr float kShortestRivalWait = 2;
constexpr float kLongestRivalWait = 3;

}  // namespace

void PlayScreen::changeTurn(Turn turn) {
    // `Other` stands for whichever side is not on turn, and is resolved before anything is stored.
    if (turn == Turn::Other) turn = turn_ == Turn::Player ? Turn::Rival : Turn::Player;
    turn_ = turn;
    playerMayAct_ = turn == Turn::Player;
    if (turn == Turn::Player) {
        // A server match shows no toast and starts no timer for the rival's turn, because there
        // the rival isn't driven from here.
        Toast::show("Your's Turn", kTurnToastSeconds);
    } else if (!isServerMatch()) {
        Toast::show(online_ ? "Rival's Turn" : "Boss's Turn", kTurnToastSeconds);
        wait4BossFire();
    }
}

// The timer only raises a flag. The strike itself waits in updateTurns until the rival's fighter
// is ready, so it may come later than the 2 to 3 seconds drawn.
void PlayScreen::wait4BossFire() {
    const float wait = ruleRandom().real(kShortestRivalWait, kLongestRivalWait);
    timeline_->runAction(act::after(wait, [this] { rivalStrikeDue_ = true; }), battle::kTimerRivalStrike);
}

void PlayScreen::updateTurns() {
    // A report can end the Playing state, so the state is tested before each one and the rest stay
    // queued in order. Each is taken off the queue before it runs, since onFireReport may add to
    // the queue.
    while (state_ == BattleState::Playing && !heldReports_.empty()) {
        const auto report = std::move(heldReports_.front());
        heldReports_.pop_front();
        report();
    }
    checkDefeats();
    if (state_ == BattleState::Playing && isServerMatch()) updateServerMatch();
    // Read afresh, because the defeat check or the server update may just have ended play.
    if (state_ != BattleState::Playing) return;

    // A fighter finishes one strike before it begins the next, or the first would never report its end.
    if (attackPending_ && playerFighter_->isReady() && allAtRest()) {
        attackPending_ = false;
        isServerMatch() ? sendAttack() : strikeWithMove();
    }
    if (rivalStrikeDue_ && rivalFighter_->isReady()) {
        rivalStrikeDue_ = false;
        online_ ? playRecordedTurn() : aniBossFire();
    }
}

void PlayScreen::strikeWithMove() {
    // Taking the move out whole means that whatever is cleared while the strike is under way
    // counts towards the next one.
    const Move move = std::exchange(move_, {});
    // Damage is recorded relative to the attack value, with the fraction dropped. Damage of twice
    // the attack gives 2 * kTenths.
    const int tenths = truncateToInt(move.damage * fight::kTenths / modelOf(Side::Left).attack);
    recordEvent(PlayEvent::Attack, tenths, move.combo, move.flags);
    playerFighter_->fire({.kind = move.combo, .value1 = move.damage, .flags = move.flags}, rivalFighter_);
}

void PlayScreen::aniBossFire() {
    rivalFighter_->fire({.value2 = modelOf(Side::Right).attack}, playerFighter_);
}

void PlayScreen::onFireReport(Side side, FireReport report, const Strike& strike) {
    if (isOver() || !isLive()) return;
    if (state_ != BattleState::Playing) {
        // The copy of the strike outlives the caller's. When it is replayed it comes through this
        // method again, so all the checks are made anew.
        heldReports_.emplace_back([=, this] { onFireReport(side, report, strike); });
    } else if (side == Side::Left) {
        onPlayerMoveFire(report, strike);
    } else if (isServerMatch()) {
        onBossMoveFireOnline(report);
    } else {
        onBossMoveFire(report, strike);
    }
}

void PlayScreen::recordEvent(PlayEvent kind, int value1, int value2, int value3) {
    const std::int64_t now = Util::systemCurrentMilisecond();
    // Events store the gap since the one before, not a time of day. Events at 1000 and 1450 ms
    // give the second a delay of 450.
    const auto delay = static_cast<int>(now - std::exchange(lastEventMs_, now));
    record_.events.push_back(EatM::create(delay, kind, value1, value2, value3));
}
