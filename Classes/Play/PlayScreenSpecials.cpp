// Bombs, lasers and colour bombs going off.

#include <algorithm>

#include "Base/BaseAction.h"
#include "Base/Sound.h"
#include "Base/Util.h"
#include "Play/BattleLayout.h"
#include "Play/Lightning/StormEfx.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;
using namespace board;
using namespace battle;

namespace {

constexpr float kBlastShrinkSeconds = 0.45F;
constexpr float kBlastBoltSeconds = 0.65F;

constexpr float kBeamSeconds = 0.75F;
constexpr float kBeamBoltSeconds = 0.85F;
constexpr BoltStyle kRowBolt{.amplitude = 0.3F, .step = 100, .regenerationFrames = 4, .threshold = 100};
constexpr BoltStyle kColumnBolt{.amplitude = 0.3F, .step = 80, .regenerationFrames = 4, .threshold = 100};
constexpr int kRowBand = 80;
constexpr int kColumnBand = 100;

constexpr float kChainStrikeSeconds = 0.1F;
constexpr float kChainBoltSeconds = 0.25F;
/// The early bolts of a chain live on, so that it grows into a web.
constexpr float kChainBoltSecondsPerPiece = 0.06F;
// Strikes come at least 0.1 s apart, so in a fast chain only about every fourth one is heard.
constexpr int kChainSoundGapMs = 400;
constexpr BoltStyle kChainBolt{.amplitude = 1, .step = 80, .regenerationFrames = 4, .threshold = 80};

constexpr float kUntilRemoved = -1;

}  // namespace

// Returns what was cleared at once. A laser gives 0 because its cells are harvested only when its
// beams end, and onFinishAniEatLazer then adds them to the combo itself.
int PlayScreen::setOff(int cell, Special special) {
    if (special == Special::Bomb) return eatBomb(cell, getListBonus2(cell));
    if (special == Special::Laser) return eatLazer(cell, getListBonus3(cell));
    return 0;
}

/// Colour bombs go off only when there is a `colourCell` to lend them its kind.
int PlayScreen::setOffAll(const Cells& cells, int colourCell) {
    int cleared = 0;
    for (const int cell : cells) {
        // A chain adds nothing to the count here, since it does its own counting when it finishes.
        // Without a colour cell the colour bomb falls through to setOff, which gives 0 and leaves
        // it unspent.
        if (pieces_[cell]->special == Special::ColourBomb && colourCell != kNoCell) {
            beginEatSameColor(cell, colourCell);
        } else {
            cleared += setOff(cell, pieces_[cell]->special);
        }
    }
    return cleared;
}

// Clearing the mark before the blast spreads is what ends the recursion. If bomb A reaches bomb B
// and B's blast covers A again, setOffAll finds no special on A and passes over it.
BrelvinPice* PlayScreen::spendSpecial(int cell, Special special) {
    BrelvinPice* piece = pieces_[cell];
    piece->special = Special::None;
    piece->removeAllChildren();
    move_.specials.push_back(special);
    return piece;
}

/// Holds the pieces in their cells until the lightning is over.
void PlayScreen::seize(const Cells& cells) {
    for (const int taken : cells) {
        if (!pieces_[taken]->eqs(PieceState::Empty)) pieces_[taken]->changeState(PieceState::Eaten);
    }
}

int PlayScreen::eatBomb(int cell, const Cells& cells) {
    // With nothing to hit, the bomb isn't spent and keeps its special.
    if (cells.empty()) return 0;
    const BrelvinPice* bomb = spendSpecial(cell, Special::Bomb);
    shrink(cells, kBlastShrinkSeconds);
    int cleared = harvest(cells, kByBomb);
    emptyAfter(kBlastShrinkSeconds, cells);
    aniBomb(cell);
    // The bomb's own cell goes along as the colour cell, so a colour bomb caught in the blast
    // takes the kind of this bomb.
    cleared += setOffAll(cells, cell);
    releaseDrops(DropTrigger::Bomb, bomb->position());
    return cleared;
}

void PlayScreen::aniBomb(int cell) {
    playSoundEffect(Sfx::Explosion);
    markAsEffect(AniBomb::create()->runAc(getLayer(), pieces_[cell]->position(), 1, 0.03F, 2.3F, 0));
    aniFireArmor(pieces_[cell], kBlastBoltSeconds, kTagBombBolt, 1, kTagBombSplash);
}

int PlayScreen::eatLazer(int cell, const Cells& cells) {
    BrelvinPice* laser = spendSpecial(cell, Special::Laser);
    // Raised here and lowered in onFinishAniEatLazer, so the two must stay paired.
    ++lasersRunning_;
    seize(cells);
    // The callback runs long after the caller's list may be gone, so the record keeps its own copy
    // of the cells.
    const ObjectsEat record{actionNumber_, cells, cell};
    laser->runActionContain(
        act::after(kBeamSeconds + kEmptyLagSeconds, [this, record] { onFinishAniEatLazer(record); }));
    aniLazer(cell);
    return 0;
}

void PlayScreen::aniLazer(int cell) {
    playSoundEffect(Sfx::Lightning);
    // This splash has no end of its own. onFinishAniEatLazer takes it down by its tag.
    aniFireArmor(pieces_[cell], kBeamBoltSeconds, kTagBombBolt, BaseAction::kForever, kTagLaserSplash);

    const Vec2 centre = idx2Point(cell);
    auto* row = makeStorm<StormEfxHozirontal>();
    // The beams cross at the laser's cell and run from edge to edge of the board area, one along
    // its row and one along its column.
    row->initStorm({kArea.x, centre.y}, {kArea.maxX(), centre.y}, kRowBand, kRowBolt);
    auto* column = makeStorm<StormEfxVertical>();
    column->initStorm({centre.x, kArea.y}, {centre.x, kArea.maxY()}, kColumnBand, kColumnBolt);
    for (Storm* beam : std::initializer_list<Storm*>{row, column}) {
        beam->setLifeTime(kBeamSeconds);
        addEffect(beam, {}, kZOverBoard);
    }
}

void PlayScreen::onFinishAniEatLazer(const ObjectsEat& record) {
    --lasersRunning_;
    removeChildByTag(kTagLaserSplash);
    int cleared = dissolve(record.cells, kByLaser, kZPieces);
    // The laser was spent when it fired, so it doesn't go off again if its own cell is in the
    // list. Colour bombs that were hit take the kind at the laser's cell.
    cleared += setOffAll(record.cells, record.laserCell);
    // The move that fired the laser counted 0 for it, so combo and streak are brought up to date
    // here.
    move_.combo = fight::comboAfter(move_.combo, cleared);
    streak_.count += cleared;
    releaseDrops(DropTrigger::Laser, idx2Point(crossingOf(record.cells)));
}

/// How the pieces struck by lightning go.
int PlayScreen::dissolve(const Cells& cells, ClearSource source, int sparkleZ) {
    // Shrinking, sparkles and emptying share one duration, so a cell is emptied no earlier than
    // its piece has finished shrinking.
    shrink(cells, kShrinkSeconds);
    for (const int cell : cells)
        addEffect(make<ParticleSystem>(effects::sparkle(kShrinkSeconds)), idx2Point(cell), sparkleZ);
    emptyAfter(kShrinkSeconds, cells);
    return harvest(cells, source);
}

// The matching pieces are seized as soon as they are listed, which holds them while the chain
// strikes them one at a time.
Cells PlayScreen::getListBonusSameColor(int cell) {
    Cells cells = sameKindAs(grid(), cell);
    seize(cells);
    return cells;
}

void PlayScreen::beginEatSameColor(int bombCell, int colourCell) {
    // No column moves while any chain is waiting, so both cells will still mean the same when its time comes.
    pieces_[bombCell]->special = Special::None;
    chains_.push_back({bombCell, colourCell});
    // Only the front chain runs. A later one waits until onFinishAniEatSameColor has removed those
    // before it.
    if (chains_.size() == 1) startChain();
}

// Needs a queued chain at the front. The cells to strike are looked up now and not when the chain
// was queued, so they reflect the board as earlier chains left it.
void PlayScreen::startChain() {
    Chain& chain = chains_.front();
    ++actionNumber_;
    const BrelvinPice* bomb = spendSpecial(chain.bombCell, Special::ColourBomb);
    chain.cells = getListBonusSameColor(chain.colourCell);
    // The timer starts full, so the first strike falls on the first update instead of 0.1 s later.
    chain.timer = kChainStrikeSeconds;
    chain.lastTarget = chain.bombCell;
    aniFireArmor(bomb, kUntilRemoved, kTagChainBolt, BaseAction::kForever, kTagChainSplash);
    playSoundEffect(Sfx::Match);
    removeHint();
}

// Strikes at most one piece per call, in random order, and must not be called when no chain is
// queued. The unpicked cells are kept at the front of the list and the picked ones at its end.
void PlayScreen::eatSameColor(float dt) {
    Chain& chain = chains_.front();
    const int waiting = static_cast<int>(chain.cells.size()) - chain.picked;
    chain.timer += dt;
    // After the last strike the chain stays at the front until its finishing callback runs. The
    // test for zero keeps it from picking again in that time.
    if (waiting == 0 || chain.timer < kChainStrikeSeconds) return;
    chain.timer = 0;

    const auto pick = chain.cells.begin() + ruleRandom().below(waiting);
    const int target = *pick;
    // Moves the picked cell to the end and closes the gap. From 3, 8, 12, 20 a pick of 8 leaves 3,
    // 12, 20, 8, and the next draw is among the first three.
    std::rotate(pick, pick + 1, chain.cells.end());
    ++chain.picked;

    const std::int64_t now = Util::systemCurrentMilisecond();
    if (!chain.soundTime || now - *chain.soundTime >= kChainSoundGapMs) {
        chain.soundTime = now;
        playSoundEffect(Sfx::Lightning);
    }
    auto* bolt = makeStorm<StormEfx>();
    // Each bolt starts where the one before it struck, and the first starts at the bomb.
    bolt->initStorm(idx2Point(std::exchange(chain.lastTarget, target)), idx2Point(target), kChainBolt);
    // With four pieces waiting a bolt lives 0.25 + 0.06 * 3 = 0.43 s, and the last one 0.25 s.
    bolt->setLifeTime(kChainBoltSeconds + kChainBoltSecondsPerPiece * static_cast<float>(waiting - 1));
    addEffect(bolt, {}, kZBolts);

    // `waiting` was counted before this pick, so 1 means that the last piece has just been struck.
    if (waiting > 1) return;
    removeChildByTag(kTagChainBolt);
    removeChildByTag(kTagChainSplash);
    pieces_[target]->runActionContain(
        act::after(kChainBoltSeconds + kEmptyLagSeconds, [this] { onFinishAniEatSameColor(); }));
}

void PlayScreen::onFinishAniEatSameColor() {
    constexpr int kShownDefenseLoss = -2;
    Cells cells = std::move(chains_.front().cells);
    // The bomb joins its victims so that it dissolves with them. Being last, it is also what
    // cells.back() finds below.
    cells.push_back(chains_.front().bombCell);
    const Vec2 bombAt = pieces_[cells.back()]->position();

    const int cleared = dissolve(cells, kByChain, kZPieces + 1);
    playSoundEffect(Sfx::PowerGain);
    aniSubBoss(bombAt, effects::Number::Defense, kShownDefenseLoss, 0);
    releaseDrops(DropTrigger::ColourBomb, bombAt);
    const int blasted = setOffAll(cells);
    // The combo counts every cell of the chain, the bomb's included, while the streak takes the
    // number that harvest returned.
    move_.combo = fight::comboAfter(move_.combo, static_cast<int>(cells.size()) + blasted);
    streak_.count += cleared + blasted;

    // The finished chain must stay queued until here. A bomb set off above may reach a colour bomb
    // and queue a new chain. With this one already gone, that chain would start at once and then a
    // second time below.
    chains_.pop_front();
    if (!chains_.empty()) startChain();
}
