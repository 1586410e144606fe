// Clearing runs, and the specials that the long ones leave.

#include <algorithm>

#include "Base/BaseAction.h"
#include "Base/Sound.h"
#include "Play/BattleEffects.h"
#include "Play/BattleLayout.h"
#include "Play/Lightning/StormEfx.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace board;
using namespace battle;

namespace {

/// A cascade's run swells before it shrinks, so that the eye can catch it.
constexpr float kSwellSeconds = 0.2F;
constexpr float kSwollenScale = 1.35F;
constexpr float kVanishedScale = 0.01F;

// Works on its own copy, so the caller's run stays whole for harvesting.
Cells without(Cells cells, int cell) {
    std::erase(cells, cell);
    return cells;
}

}  // namespace

// Scans the board once and clears runs as it meets them. Everything a cascade clears counts
// towards the streak, unlike a swapped run, where clearSwapped counts just the surplus.
bool PlayScreen::autoCheck() {
    bool cleared = false;
    Grid now = grid();
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (now[cell].state != PieceState::AtRest) continue;
        const Run run = cascadeRun(now, cell);
        if (std::ssize(run.cells) < kShortestRun || waitsForFallingPiece(run.cells)) continue;
        streak_.count += eatRun(run, false);
        cleared = true;
        // eatRun has changed states and perhaps specials; with the old snapshot, the next cells of
        // the same run would be found and cleared again.
        now = grid();
    }
    return cleared;
}

/// A short upright run waits while the piece that may lengthen it is still far above.
bool PlayScreen::waitsForFallingPiece(const Cells& run) const {
    if (runSpecialOf(run.size()) == RunSpecial::ByShape || !isVertical(run)) return false;
    // Cell numbers grow by kSide with each row upwards, so the largest number in an upright run is
    // its top.
    const int top = std::ranges::max(run);
    const int above = nextBrelvin(top, Direction::Up);
    return above != kNoCell && pieces_[above]->eqs(PieceState::Falling) &&
           pieces_[above]->y() - pieces_[top]->y() > 2 * kCellSize;
}

// The action number rises first, because emptyAfter stamps it on the records of this clearing. The
// combo is updated last, from the full count including whatever the specials took.
int PlayScreen::eatRun(const Run& run, bool swapped) {
    ++actionNumber_;
    int cleared = 0;
    switch (runSpecialOf(run.cells.size())) {
        case RunSpecial::ByShape:
            cleared = eatBrelvin3(run.pivot, run.cells);
            break;
        case RunSpecial::Bomb:
            // After a swap the moved piece's cell is offered as the place for the bomb; a cascade
            // has no such cell and passes kNoCell.
            cleared = eatBrelvin2(getIdxBunnus(swapped ? run.pivot : kNoCell, run.cells), run.cells);
            break;
        case RunSpecial::None:
            cleared = swapped ? eatBrelvin0(run.cells) : eatBrelvin1(run.cells);
            break;
    }
    move_.combo = fight::comboAfter(move_.combo, cleared);
    return cleared;
}

int PlayScreen::eatBrelvin1(const Cells& run) {
    return eatThree(run, kSwellSeconds);
}

int PlayScreen::eatThree(const Cells& run, float swellSeconds) {
    playSoundEffect(Sfx::Match);
    // A laser lies along its own run, and takes it with the rest of the line.
    const bool hasLaser =
        std::ranges::any_of(run, [this](int cell) { return pieces_[cell]->special == Special::Laser; });
    int cleared = 0;
    if (!hasLaser) {
        // The order matters: shrink marks the pieces Eaten, which emptyAfter looks for, and
        // harvest takes their power before setOffAll, so that a blast over the same cells cannot
        // count them twice.
        shrink(run, kShrinkSeconds, swellSeconds);
        cleared = harvest(run, kByRun);
        emptyAfter(swellSeconds + kShrinkSeconds, run);
    }
    return cleared + setOffAll(run);
}

int PlayScreen::eatBrelvin2(int cell, const Cells& run) {
    return gatherInto(cell, run, Special::Bomb);
}

int PlayScreen::eatBrelvin3(int cell, const Cells& run) {
    return gatherInto(cell, run, checkBonnustype(without(run, cell)));
}

// Pulls the run into one cell and leaves a special there. The other pieces are emptied later,
// while the one in the cell stays on the board. The run needs at least one other cell, because
// emptyAfter hangs its timer on the last of them.
int PlayScreen::gatherInto(int cell, const Cells& run, Special special) {
    constexpr std::uint8_t kGatheredOpacity = 50;
    playSoundEffect(Sfx::Match);
    playSoundEffect(Sfx::BombMatch);
    const Cells others = without(run, cell);
    for (const int other : others) {
        pieces_[other]->changeState(PieceState::Eaten);
        pieces_[other]->runActionEat(act::together(
            {act::moveTo(kShrinkSeconds, idx2Point(cell)), act::fadeTo(kShrinkSeconds, kGatheredOpacity)}));
    }
    // The kept piece is counted here but holds on to its power value, so it can count once more
    // when it is cleared as a special.
    int cleared = harvest(run, kByRun, cell);
    emptyAfter(kShrinkSeconds, others);

    BrelvinPice* piece = pieces_[cell];
    piece->changeState(PieceState::AtRest);
    // A special that stood here goes off in place of the new one.
    const bool wasSpecial = piece->special != Special::None;
    // makeSpecial overwrites piece->special. Skipping it for an old special leaves that value
    // intact for setOff below.
    if (!wasSpecial) makeSpecial(piece, special);
    cleared += setOffAll(others);
    return wasSpecial ? cleared + setOff(cell, piece->special) : cleared;
}

void PlayScreen::makeSpecial(BrelvinPice* piece, Special special) {
    piece->special = special;
    effects::prepare(special == Special::Bomb    ? effects::Blast::Bomb
                     : special == Special::Laser ? effects::Blast::Laser
                                                 : effects::Blast::ColourBomb);
    if (special == Special::Bomb) return ani4(piece);
    if (special == Special::Laser) return ani5l(piece);
    // A colour bomb gives up its colour, whereas a bomb and a laser keep theirs and can still
    // belong to a run. onSwap1 recognises it by its special instead.
    piece->kind = kNoKind;
    piece->unHide();
    ani5I(piece);
}

void PlayScreen::ani5I(Sprite* piece) {
    effects::addColourBombLook(piece);
}

int PlayScreen::eatBrelvinMagic(int cell) {
    constexpr Vec2 kSky{360, 1210};
    ++actionNumber_;
    BrelvinPice* piece = pieces_[cell];
    playSoundEffect(Sfx::Match);
    playSoundEffect(Sfx::Explosion);
    markAsEffect(AniBomb::create()->runAc(getLayer(), piece->position(), 1, 0.01F, 0.6F, 0));

    auto* bolt = makeStorm<StormEfxFireArmor>();
    bolt->initStorm(kSky, piece, {}, kStrikeBolt);
    // The same span that emptyAfter waits for below, so the bolt ends when the struck cell is
    // emptied.
    bolt->setLifeTime(kShrinkSeconds + kEmptyLagSeconds);
    addEffect(bolt, {}, kZBolts, kTagMagicBolt);

    int cleared = 0;
    // As in eatThree, a laser is left for setOff to clear along with its line.
    if (piece->special != Special::Laser) {
        shrink({cell}, kShrinkSeconds);
        cleared = harvest({cell}, kByRun);
        emptyAfter(kShrinkSeconds, {cell});
    }
    return cleared + setOff(cell, piece->special);
}

// The whole animation lasts swellSeconds + seconds, and the caller must give emptyAfter the same
// total. With a swell, a piece grows to 1.35 times its resting scale and then shrinks to 0.01.
void PlayScreen::shrink(const Cells& cells, float seconds, float swellSeconds) {
    for (const int cell : cells) {
        BrelvinPice* piece = pieces_[cell];
        // Marking an empty piece Eaten would hold its cell back from refillColumns, which looks
        // for Empty.
        if (piece->eqs(PieceState::Empty)) continue;
        piece->changeState(PieceState::Eaten);
        Action* vanishing = act::scaleTo(seconds, kVanishedScale);
        piece->runActionEat(
            swellSeconds > 0
                ? act::sequence({act::scaleTo(swellSeconds, piece->restScale() * kSwollenScale), vanishing})
                : vanishing);
    }
}

/// Counts the pieces, each only once in its life, and sends an orb from each to the hero.
int PlayScreen::harvest(const Cells& cells, ClearSource source, int keptCell) {
    int count = 0;
    for (const int cell : cells) {
        BrelvinPice* piece = pieces_[cell];
        count += piece->powerValue;
        // A zero value is what keeps a piece from counting again if a second blast reaches it.
        if (cell != keptCell) piece->powerValue = 0;
        const bool last = cell == cells.back();
        // The last orb carries the whole sum and the others carry 0: three pieces worth 1 each
        // send 0, 0 and 3. The last cell must therefore appear just once in the list, or the sum
        // would arrive twice.
        aniPower(piece->position(), last ? count : 0, last, source);
    }
    return count;
}

// Needs a list that is not empty, since the timer runs on the piece in its last cell. The record
// is copied into the callback and so outlives this call.
void PlayScreen::emptyAfter(float seconds, const Cells& cells) {
    ObjectsEat record = ObjectsEat::create(actionNumber_);
    // A cell that is empty already may be refilled before the record is due.
    std::ranges::copy_if(cells, std::back_inserter(record.cells),
                         [this](int cell) { return pieces_[cell]->eqs(PieceState::Eaten); });
    pieces_[cells.back()]->runActionContain(
        act::after(seconds + kEmptyLagSeconds, [this, record] { onFinishAniEat(record); }));
}

void PlayScreen::onFinishAniEat(const ObjectsEat& record) {
    for (const int cell : record.cells) {
        // Looked up by cell, not by a stored pointer, so an eaten piece has to keep its cell until
        // now. updateWAitUp respects this by stopping below such a piece.
        BrelvinPice* piece = pieces_[cell];
        // Overlapping blasts can put a cell in two records. Whichever falls due first empties it,
        // and the later one must not disturb a piece that has since been refilled.
        if (!piece->eqs(PieceState::Eaten)) continue;
        piece->changeState(PieceState::Empty);
        // It may have to wait for its column, and should not linger as a ghost meanwhile.
        piece->stopActionEat();
        piece->setScale(kVanishedScale);
    }
}
