// From touches to swaps.

#include "Base/Sound.h"
#include "Base/Util.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace board;

namespace {

// Shared by both moves and the timer in movePair, so the arrival callback runs when the pair is in
// place.
constexpr float kSwapSeconds = 0.2F;
/// A longer wait between two touches ends the streak.
constexpr int kStreakGapMs = 1000;

}  // namespace

bool PlayScreen::takesTouches() const {
    return isLive() && state_ == BattleState::Playing && playerMayAct_ && !isBusy() && !pendingOutcome_;
}

bool PlayScreen::onTouchBegan(const Touch& touch) {
    const int cell = point2Idx(touch.location);
    if (!takesTouches() || cell == kNoCell) return false;

    if (magicArmed_) {
        // A pair on its way back from a wrong swap would dodge the bolt.
        if (!allAtRest()) return false;
        // The bolt is used up and further touches are shut out before the piece is struck, so one
        // touch spends it exactly once.
        magicArmed_ = false;
        playerMayAct_ = false;
        attackPending_ = true;
        eatBrelvinMagic(cell);
        return false;
    }
    if (pieces_[cell]->eqs(PieceState::AtRest)) {
        testStreak();
        // A tap beside the selected piece swaps the two; a tap anywhere else moves the selection.
        // Pieces that are not at rest leave it as it was.
        if (selected_ != kNoCell && areNeighbours(selected_, cell)) {
            swapSelected(cell);
        } else {
            select(cell, touch.location);
        }
    }
    return true;
}

void PlayScreen::onTouchMoved(const Touch& touch) {
    const int under = point2Idx(touch.location);
    if (!takesTouches() || selected_ == kNoCell || under == kNoCell || under == selected_) return;
    // The partner is the neighbour in the direction of the drag, not the cell under the finger, so
    // a quick drag across several cells still swaps adjacent pieces.
    const int target = nextBrelvin(selected_, directionOf(touch.location - touchDown_));
    if (target != kNoCell && pieces_[target]->eqs(PieceState::AtRest)) swapSelected(target);
}

void PlayScreen::select(int cell, Vec2 touchPoint) {
    selected_ = cell;
    touchDown_ = touchPoint;
    lastTouchMs_ = Util::systemCurrentMilisecond();
    marker_->setPosition(idx2Point(cell));
    marker_->setVisible(true);
}

void PlayScreen::clearSelection() {
    selected_ = kNoCell;
    marker_->setVisible(false);
}

// Must run before the touch time is renewed. Touches 1200 ms apart end the streak if the board is
// ready or the level is Attack; at SecondAttack any touch on a resting piece ends it.
void PlayScreen::testStreak() {
    using Level = fight::Streak::Level;
    const bool waited = Util::systemCurrentMilisecond() - lastTouchMs_ > kStreakGapMs;
    if (streak_.level == Level::SecondAttack ||
        (waited && (isBoardReady() || streak_.level == Level::Attack))) {
        resetPlus(true);
    }
}

void PlayScreen::swapSelected(int target) {
    lastTouchMs_ = Util::systemCurrentMilisecond();
    swapBrelvin1(selected_, target);
    clearSelection();
}

void PlayScreen::swapBrelvin1(int from, int to) {
    // Checked before anything changes, so a refused swap leaves the player free to act.
    if (!pieces_[from]->eqs(PieceState::AtRest) || !pieces_[to]->eqs(PieceState::AtRest)) return;
    playerMayAct_ = false;
    pieces_[from]->changeState(PieceState::Swapping);
    pieces_[to]->changeState(PieceState::Swapping);
    movePair(from, to, [=, this] { onSwap1(from, to); });
}

// The list was already exchanged by onSwap1. If A went from cell 1 to 2 and B from 2 to 1, this
// sends B back to 2 and A to 1, and onSwap2 then exchanges the list again.
void PlayScreen::swapBrelvin2(int from, int to) {
    movePair(from, to, [=, this] { onSwap2(from, to); });
}

void PlayScreen::movePair(int from, int to, std::function<void()> onArrival) {
    pieces_[from]->runActionSwap(act::moveTo(kSwapSeconds, idx2Point(to)));
    pieces_[to]->runActionSwap(act::moveTo(kSwapSeconds, idx2Point(from)));
    // One timer serves the pair, so the exchange happens once and not once per piece.
    pieces_[from]->runActionContain(act::after(kSwapSeconds, std::move(onArrival)));
    playSoundEffect(Sfx::Swap);
}

/// False when a cascade has taken one of the pair on its way: that one must stay in its record's cell.
bool PlayScreen::exchangePair(int from, int to) {
    const bool undisturbed =
        pieces_[from]->eqs(PieceState::Swapping) && pieces_[to]->eqs(PieceState::Swapping);
    if (undisturbed) swapListBrelvin(from, to);
    return undisturbed;
}

void PlayScreen::onSwap1(int from, int to) {
    if (!exchangePair(from, to)) {
        // The cascade may have outlasted the turn, so control comes back only if it is still the
        // player's.
        playerMayAct_ = turn_ == Turn::Player;
        return restPair(from, to);
    }
    const bool bombInFrom = pieces_[from]->special == Special::ColourBomb;
    // True when exactly one of the two is a colour bomb; a pair of them goes on to the ordinary
    // check. Its cell is passed first in either case.
    if (bombInFrom != (pieces_[to]->special == Special::ColourBomb)) {
        attackPending_ = true;
        return bombInFrom ? beginEatSameColor(from, to) : beginEatSameColor(to, from);
    }

    const bool firstMatched = clearSwapped(from);
    // clearSwapped stands on the left of the || so that the second run is cleared even when the
    // first has matched.
    const bool matched = clearSwapped(to) || firstMatched;
    checkPlus(true);
    attackPending_ = matched;
    if (!matched) {
        swapBrelvin2(from, to);
        // Given back while the pair is still travelling. Both pieces remain Swapping, so neither
        // can be selected or swapped until restPair.
        playerMayAct_ = turn_ == Turn::Player;
        return;
    }
    restPair(from, to);
    removeHint();
}

void PlayScreen::onSwap2(int from, int to) {
    exchangePair(from, to);
    restPair(from, to);
}

void PlayScreen::restPair(int from, int to) {
    for (const int cell : {from, to}) {
        // A piece taken by a run is Eaten by now and must stay so; its partner, if untouched,
        // comes to rest.
        if (pieces_[cell]->eqs(PieceState::Swapping)) pieces_[cell]->changeState(PieceState::AtRest);
    }
}

bool PlayScreen::clearSwapped(int cell) {
    const Cells run = checkEat(cell);
    // The length is capped at kLongRun, so any cells beyond it count as extra. A run of three that
    // clears 9 pieces in all adds 6 to the streak, while a long run with 1 extra adds nothing.
    const int length = std::min(static_cast<int>(run.size()), kLongRun);
    if (length < kShortestRun) return false;
    // Only what the run took along counts towards the streak, and a long run must take two more.
    const int extra = eatRun({run, cell}, true) - length;
    if (extra > (length == kLongRun ? 1 : 0)) streak_.count += extra;
    return true;
}
