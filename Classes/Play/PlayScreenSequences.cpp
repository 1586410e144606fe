// What frames the fight: the intro, a new board, the two ends and the replay.

#include <algorithm>

#include "Base/BaseAction.h"
#include "Base/Sound.h"
#include "Base/Util.h"
#include "FBHelper/FIRHelper.h"
#include "Model/PlayerModel.h"
#include "Play/BattleLayout.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/GoalPanel.h"
#include "Play/Hud/TopPanel.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace board;
using namespace battle;

namespace {

// Runs the stages around the fight as steps of state_ and aniStep_. Timed actions end in thenStep,
// which calls onChangeAniState to move one step on and start what follows, while aniGameStart,
// aniRefesh and aniGameOver are called repeatedly and act according to the step. The intro and a
// new board both reveal their rows by the height of one falling curtain. endBattle settles the
// result and leaves the popup to a later step, and restartBoard joins the Refresh stage halfway to
// deal a new board.
constexpr Vec2 kCurtainTop{10, 697};
constexpr Vec2 kCurtainBottom{0, -75};
constexpr float kCurtainFadeSeconds = 0.25F;

/// How the curtain sweeps down, and the rows appear behind it.
struct Sweep {
    float seconds;
    /// A row appears while the curtain is still this far below its top.
    float lag;
    float rowFadeSeconds;

    // The curtain's y falls, so the result falls too and rows appear from the top down. With a lag
    // of 20 and, say, cells of 80, the row from 560 to 640 above the area's foot is reached when
    // the curtain drops below 620.
    int rowAt(float curtainY) const { return static_cast<int>((curtainY - kArea.y + lag) / kCellSize); }
};
constexpr Sweep kIntroSweep{0.7F, 20, 0.25F};
constexpr Sweep kRefreshSweep{0.8F, 50, 0.35F};

constexpr float kWinPopupDelay = 1.2F;
constexpr float kLossPopupDelay = 3;

}  // namespace

// The call is part of the action, so stopping the action cancels the step as well. restartBoard
// relies on this for delays on the timeline.
Action* PlayScreen::thenStep(Action* action) {
    return act::sequence({action, act::call([this] { onChangeAniState(); })});
}

void PlayScreen::onChangeAniState() {
    // Moves on when the battle stands at the given step. A callback that comes late finds no step of its own.
    const auto passes = [this](BattleState state, AniStep step, AniStep next) {
        // Matching and moving on happen together, so a second callback of the same step finds it
        // already passed.
        if (!isLive() || state_ != state || aniStep_ != step) return false;
        aniStep_ = next;
        return true;
    };
    using enum BattleState;
    using enum AniStep;
    // The branches must stay one else-if chain: passes has just set First, and a separate test for
    // Intro at First would succeed at once and skip the fade.
    if (passes(Intro, Start, First)) {
        raiseCurtain();
    } else if (passes(Intro, First, Second)) {
        curtain_->runAction(act::sequence({act::moveTo(kIntroSweep.seconds, kCurtainBottom), act::hide()}));
    } else if (passes(Refresh, First, Second)) {
        removeChildByTag(kTagNoMovesSign);
        raiseCurtain();
    } else if (passes(Refresh, Second, Third)) {
        dealBehindCurtain();
    } else if (passes(Won, Start, First)) {
        showResult(Outcome::Win);
    } else if (passes(Lost, First, Second)) {
        // A loss is expected at First, not Start, because aniGameOver makes that move itself
        // before it sets the delay.
        showResult(Outcome::Loss);
    }
}

void PlayScreen::raiseCurtain() {
    // A sweep may still be running, and would pull the curtain down again from the top.
    curtain_->stopAllActions();
    curtain_->setPosition(kCurtainTop);
    curtain_->setOpacity(0);
    curtain_->setVisible(true);
    curtain_->runAction(thenStep(act::fadeIn(kCurtainFadeSeconds)));
}

void PlayScreen::revealRowsFrom(int row, float seconds) {
    for (BrelvinPice* piece : pieces_) {
        // Called again and again during a sweep, so pieces that are fading or already visible are
        // left out. Otherwise each call would add another fade.
        if (rowOf(piece->cell) < row || piece->opacity() > 0) continue;
        // Not quite invisible marks it as begun.
        piece->setOpacity(1);
        piece->runAction(act::fadeIn(seconds));
    }
}

// Ready only when each piece is fully opaque and has no action left. The sweep can have reached
// the lowest row while its fade is still going on.
bool PlayScreen::isRevealed() const {
    return std::ranges::all_of(
        pieces_, [](const BrelvinPice* piece) { return piece->opacity() == 255 && !piece->hasActions(); });
}

void PlayScreen::aniGameStart() {
    // Until Second the curtain has not begun to fall, and its height says nothing about which rows
    // to show.
    if (aniStep_ != AniStep::Second) return;
    revealRowsFrom(kIntroSweep.rowAt(curtain_->y()), kIntroSweep.rowFadeSeconds);
    if (!isRevealed()) return;
    startPlay();
    // The game server gives the first turn itself.
    if (!isServerMatch()) changeTurn(Turn::Player);
}

void PlayScreen::aniGameInit(float dt) {
    letPiecesFall(dt);
    if (allAtRest()) startPlay();
}

void PlayScreen::startPlay() {
    state_ = BattleState::Playing;
    // checkAuto returns a reference, so this resets the value itself. aniRefesh does the same when
    // play resumes.
    BrelvinPice::checkAuto() = 0;
    startClocks();
}

void PlayScreen::startClocks() {
    // Both marks get the same moment, so the first recorded delay counts from the start of play
    // and not from the building of the screen.
    lastEventMs_ = lastReplayMs_ = Util::systemCurrentMilisecond();
    clock_ = 0;
}

void PlayScreen::aniRefesh() {
    // Only a board without moves enters here. A replay starts at Second and so never shows the
    // sign.
    if (aniStep_ == AniStep::Start) {
        aniStep_ = AniStep::First;
        addEffect(effects::noMovesSign([this] { onChangeAniState(); }), kBoardCentre, kZOverBoard,
                  kTagNoMovesSign);
    }
    // Third is set just before dealBehindCurtain makes the copies that the loop below reads.
    if (aniStep_ != AniStep::Third) return;

    const int row = kRefreshSweep.rowAt(curtain_->y());
    revealRowsFrom(row, kRefreshSweep.rowFadeSeconds);
    // The old copies go one row ahead of the new pieces: when pieces appear from row 5 up, copies
    // fade from row 4 up. max keeps the index from going negative at the lowest row.
    for (int cell = std::max(row - 1, 0) * kSide; cell < kCellCount; ++cell) {
        Sprite* copy = boardCopies_[cell];
        if (copy->opacity() > 0 && !copy->hasActions())
            copy->runAction(act::fadeOut(kRefreshSweep.rowFadeSeconds));
    }
    if (!isRevealed()) return;
    curtain_->setVisible(false);
    // The member is emptied before the sprites are removed, so it never lists a removed one.
    for (Sprite* copy : std::exchange(boardCopies_, {})) copy->removeFromParent();
    state_ = BattleState::Playing;
    BrelvinPice::checkAuto() = 0;
}

// Puts a copy of the old board under the pieces, so they can be dealt anew at once while the old
// picture stays until the curtain passes. The copies must be made before refreshBoard.
void PlayScreen::dealBehindCurtain() {
    for (const BrelvinPice* piece : pieces_) {
        // aniRefesh looks copies up by cell number, so pieces_ has to be complete and in cell
        // order here.
        addEffect(boardCopies_.emplace_back(piece->clone()), piece->position(), kZUnderPieces);
    }
    stopBoardWork();
    refreshBoard();
    curtain_->runAction(act::moveTo(kRefreshSweep.seconds, kCurtainBottom));
    playSoundEffect(Sfx::BoardRefresh);
}

void PlayScreen::checkDefeats(float playerFallSeconds) {
    // Only the game server ends its matches.
    if (state_ != BattleState::Playing || isServerMatch()) return;
    // The rival is looked at first, so the player wins when both are at zero.
    if (modelOf(Side::Right).hp <= 0) {
        endBattle(Outcome::Win);
    } else if (modelOf(Side::Left).hp <= 0) {
        endBattle(Outcome::Loss, playerFallSeconds);
    }
}

void PlayScreen::endBattle(Outcome outcome, float shrinkSeconds) {
    const bool won = outcome == Outcome::Win;
    // Set before anything else. checkDefeats acts only while Playing, so it cannot end the same
    // battle twice.
    state_ = won ? BattleState::Won : BattleState::Lost;
    aniStep_ = AniStep::Start;
    settle(outcome);
    dropPendingStrikes();
    clearSelection();
    removeHint();
    if (won) {
        startCmp();
    } else {
        vanish(Side::Left, shrinkSeconds);
        playSoundEffect(Sfx::Defeat);
    }

    const FIRHelper& analytics = *FIRHelper::getInstance();
    if (!record_.events.empty()) analytics.postDataPlay(record_);
    // Emptied after posting, so a replay on the same screen starts a record of its own.
    record_.reset();
    if (online_) {
        analytics.logEvent(won ? "win_online" : "lose_online", 1);
    } else {
        analytics.logEvent(won ? "win_map" : "lose_map", level_);
    }
}

void PlayScreen::settle(Outcome outcome) {
    const bool won = outcome == Outcome::Win;
    FinishedBattle battle{.level = level_, .collected = collected_, .seconds = seconds()};
    if (online_) {
        battle.end = won ? BattleEnd::VersusWin : BattleEnd::VersusLoss;
        battle.experience = won ? fight::kVersusWinExperience : fight::kLossExperience;
    } else if (tutorial_ && won) {
        battle.end = BattleEnd::Tutorial;
    } else {
        // A lost tutorial battle also ends up here and is settled as an ordinary map loss. A won
        // one has taken the branch above and keeps the default experience.
        battle.end = won ? BattleEnd::MapWin : BattleEnd::MapLoss;
        battle.experience = won ? fight::winExperience(level_) : fight::kLossExperience;
    }
    result_ = settleBattle(battle);
}

// Clears what could still strike or end the battle later. The timer and the flags go together,
// since a flag left set would outlive the stopped timer.
void PlayScreen::dropPendingStrikes() {
    timeline_->stopAction(kTimerRivalStrike);
    rivalStrikeDue_ = false;
    attackPending_ = false;
    heldReports_.clear();
    queuedStrikes_.clear();
    // updateServerMatch passes this value to endBattle by copy, so it can be cleared while that
    // call is still running.
    pendingOutcome_.reset();
}

void PlayScreen::startCmp() {
    vanish(Side::Right, 0.5F);
    playSoundEffect(Sfx::Victory);
    timeline_->runAction(thenStep(act::delay(kWinPopupDelay)));
    int& progress = modelOf(Side::Left).levelProgress;
    // Only a win at or beyond the player's progress raises it: with progress 5, winning level 5
    // gives 6, and winning level 3 again leaves 5.
    if (!online_ && level_ >= progress) ++progress;
}

void PlayScreen::vanish(Side side, float seconds) {
    // A match ended by the server can leave the loser with hp, so it is set to zero before the
    // display is brought up to date.
    modelOf(side).hp = 0;
    setInfo(side);
    BaseHero* fighter = fighterOf(side);
    fighter->stopAllActions();
    // Relative to the present scale: a width of 0.8 shrinks to 0.04 and the height to 0.
    fighter->runAction(act::scaleTo(seconds, {fighter->scale().x * 0.05F, 0}));
    markAsEffect(AniEndGame::create()->runAc(getLayer(), fighter->position(), 1, 0.08F, 2, 0));
    playSoundEffect(Sfx::EndBurst);
}

void PlayScreen::aniGameOver(float dt) {
    if (aniStep_ == AniStep::Start) {
        // Leaving Start makes this block run once, while updateOver below runs at every call.
        aniStep_ = AniStep::First;
        stopBoardWork();
        for (BrelvinPice* piece : pieces_) piece->setOver();
        timeline_->runAction(thenStep(act::delay(kLossPopupDelay)));
    }
    for (BrelvinPice* piece : pieces_) piece->updateOver(dt);
}

// Starts the battle over on the same screen, without the intro. The fighters, their guards and the
// board are reset by restartBoard, and the rest here.
void PlayScreen::rePlay() {
    restartBoard();
    magicArmed_ = false;
    startClocks();
    collected_.clear();
    if (goalPanel_) goalPanel_->reset();
    if (!isServerMatch()) changeTurn(Turn::Player);
}

void PlayScreen::restartBoard() {
    state_ = BattleState::Refresh;
    // Starting at Second skips the sign for no moves. The curtain's fade then leads to Third and a
    // new deal.
    aniStep_ = AniStep::Second;
    dropPendingStrikes();
    // Also stops the shield timers. One left over from the last battle would end a shield raised
    // in the new one.
    timeline_->stopAllActions();
    stopBoardWork();
    removeHint();
    removeEffects();
    // The copies are effects, so removeEffects has already taken the sprites away and only the
    // list is left to clear.
    boardCopies_.clear();
    resetPlus(false);
    move_ = {};

    for (const Side side : {Side::Left, Side::Right}) {
        // Clears shield, last loss and pending blow, but keeps the full scale, which is needed
        // just below.
        guardOf(side) = {.fullScale = guardOf(side).fullScale};
        modelOf(side).reset();
        setInfo(side);
        topPanel_->showPower(side, 0);

        BaseHero* fighter = fighterOf(side);
        // The shrinking from vanish may still be running and would work against the scale set
        // next.
        fighter->stopAllActions();
        fighter->setScale(guardOf(side).fullScale);
        fighter->setRotation(0);
        fighter->reset4replay();
    }
    raiseCurtain();
}
