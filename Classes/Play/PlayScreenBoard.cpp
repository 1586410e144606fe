// Dealing the board, refilling it, and pointing out a move.

#include <algorithm>

#include "Base/Util.h"
#include "Model/PlayerModel.h"
#include "Play/BattleLayout.h"
#include "Play/Board/TutorialBoard.h"
#include "Play/PlayScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace board;

namespace {

/// Where new pieces start to fall, unless others of their column are still up there.
constexpr float kSpawnY = 945;

// Counted in frame time by updateHint, while the time the arrows stay up is measured in
// milliseconds of wall clock.
constexpr float kHintAfterSeconds = 5;
constexpr int kHintLastsMs = 3500;
constexpr int kHintArrows = 4;

}  // namespace

// Fills the table that nextBrelvin walks, so it has to run before any code asks for a cell's
// neighbour. A side without a neighbour holds kNoCell.
void PlayScreen::initMailbox() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        for (const Direction direction : kDirections)
            mailbox_[cell][static_cast<int>(direction)] = neighbour(cell, direction);
    }
}

// Takes one table lookup per step and stops as soon as it leaves the board. The kNoCell test comes
// before the lookup, so that value does not become an index. A step of 0 returns the cell itself.
int PlayScreen::nextBrelvin(int cell, Direction direction, int step) const {
    for (; step > 0 && cell != kNoCell; --step) cell = mailbox_[cell][static_cast<int>(direction)];
    return cell;
}

void PlayScreen::initnext4Tut() {
    for (int column = 0; column < kSide; ++column) {
        tutorialRefills_[column].assign(kTutorialRefills[column].begin(), kTutorialRefills[column].end());
    }
}

// A copy, not a view: changes made to the pieces afterwards do not show in it, so callers that
// alter the board must take a new one.
Grid PlayScreen::grid() const {
    Grid cells;
    std::ranges::transform(pieces_, cells.begin(), [](const BrelvinPice* piece) {
        return Cell{piece->kind, piece->special, piece->getState()};
    });
    return cells;
}

void PlayScreen::initNewBoard() {
    const DataPlayConfig* recorded = modelOf(Side::Right).recordedPlay;
    if (online_ && !isServerMatch() && recorded) recordedRival_ = fight::RecordedRival(recorded->events);

    const PlayerModel& player = modelOf(Side::Left);
    record_ = {.hero = player.hero,
               .heroLevel = player.heroLevel,
               .heroRank = player.heroRank,
               .heroAttack = player.baseAttack,
               .heroHp = player.baseHp,
               .heroDefense = player.baseDefense,
               .slots = player.slots};
    refreshBoard();
}

// Creates pieces only until the board is full, so a later call deals new kinds to the same
// objects. All are left invisible at their homes, with opacity 0.
void PlayScreen::refreshBoard() {
    while (std::ssize(pieces_) < kCellCount)
        pieces_.push_back(add(BrelvinPice::create(0), {}, battle::kZPieces));

    Grid dealt;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int wanted = tutorial_ ? kTutorialDeal[cell] : ruleRandom().below(kPieceColourCount);
        // Cells are dealt in rising order, so dealableKind sees the kinds chosen for lower cells,
        // while the higher ones still hold their defaults.
        dealt[cell].kind = dealableKind(dealt, cell, wanted);

        BrelvinPice* piece = pieces_[cell];
        placeInCell(piece, cell);
        piece->nextType(dealt[cell].kind);
        piece->setPosition(piece->home());
        piece->setOpacity(0);
    }
}

// Keeps the three records of a piece's place in step: the list, the piece's own cell and its home.
// Going round it would leave them disagreeing.
void PlayScreen::placeInCell(BrelvinPice* piece, int cell) {
    pieces_[cell] = piece;
    piece->cell = cell;
    piece->setPostOrigin(idx2Point(cell));
}

void PlayScreen::swapListBrelvin(int a, int b) {
    // The first placeInCell overwrites pieces_[a], so that pointer has to be saved beforehand.
    BrelvinPice* first = pieces_[a];
    placeInCell(pieces_[b], a);
    placeInCell(first, b);
}

void PlayScreen::letPiecesFall(float dt) {
    for (BrelvinPice* piece : pieces_) {
        if (piece->eqs(PieceState::Falling)) piece->updateState(dt);
    }
}

void PlayScreen::refillColumns() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (pieces_[cell]->eqs(PieceState::Empty)) updateWAitUp(cell);
    }
}

// Expects an empty cell and closes the column above it. With c and c + kSide empty and a resting
// piece at c + 2 * kSide, that piece swaps into c, the gap moves to c + kSide, and the two empty
// pieces end on top, where they are reused as new ones. Returns false if a busy piece blocks the
// column; what has already been lowered goes on falling, and the remaining gaps wait for a later
// call.
bool PlayScreen::updateWAitUp(int cell) {
    float spawnY = kSpawnY;
    int gap = cell;
    for (int above = cell + kSide; above < kCellCount; above += kSide) {
        BrelvinPice* piece = pieces_[above];
        if (piece->eqs(PieceState::Empty)) continue;
        if (!piece->eqs(PieceState::AtRest, PieceState::Falling)) return false;
        swapListBrelvin(gap, above);
        piece->changeState(PieceState::Falling);
        // New pieces must start above the highest one still on its way down, or they would overlap
        // it.
        spawnY = std::max(spawnY, std::trunc(piece->y() + kCellSize));
        gap += kSide;
    }
    // With a piece still at y 945, the line above gives 945 + kCellSize, and this raises it to 945
    // + 3 * kCellSize. Without such a piece the start stays at 945.
    if (spawnY > kSpawnY) spawnY += 2 * kCellSize;

    for (; gap < kCellCount; gap += kSide) {
        BrelvinPice* piece = pieces_[gap];
        piece->nextType(nextKindFor(columnOf(gap)));
        piece->changeState(PieceState::Falling);
        piece->setY(spawnY);
        spawnY += kCellSize;
    }
    return true;
}

// Scripted kinds are used up from the front, one per new piece, and the column turns random when
// its list runs out.
int PlayScreen::nextKindFor(int column) {
    std::deque<int>& scripted = tutorialRefills_[column];
    if (scripted.empty()) return BrelvinPice::kRandomKind;
    const int kind = scripted.front();
    scripted.pop_front();
    return kind;
}

bool PlayScreen::allAtRest() const {
    return std::ranges::all_of(pieces_,
                               [](const BrelvinPice* piece) { return piece->eqs(PieceState::AtRest); });
}

// Writes to the log and corrects nothing itself. Falling and empty pieces are left out, since
// being away from home or shrunk is normal for them.
void PlayScreen::reportOddPieces(float dt) {
    constexpr float kSmallestScale = 0.3F;
    for (BrelvinPice* piece : pieces_) {
        if (piece->eqs(PieceState::AtRest)) {
            if (piece->y() != piece->home().y) log("ccc err pos = %d", piece->cell);
            if (piece->opacity() != 255) log("ccc err alpha = %d", piece->cell);
            if (piece->scale().x < kSmallestScale) log("ccc err scale = %d", piece->cell);
        } else if (!piece->eqs(PieceState::Falling, PieceState::Empty)) {
            piece->update4check(dt);
        }
    }
}

void PlayScreen::stopBoardWork() {
    for (BrelvinPice* piece : pieces_) piece->stopAllActions();
    lasersRunning_ = 0;
    chains_.clear();
    for (const int tag : {battle::kTagChainBolt, battle::kTagChainSplash, battle::kTagLaserSplash})
        removeChildByTag(tag);
}

// Besides answering, this stores the place that updateHint will point at. When no move exists, the
// previous point stays.
bool PlayScreen::checkEatAble() {
    const int movable = firstMovable(grid());
    if (movable != kNoCell) hintPoint_ = idx2Point(movable);
    return movable != kNoCell;
}

// Asks piece by piece and leaves the hint point alone. Pieces of kNoKind, such as colour bombs,
// are not asked.
bool PlayScreen::checkeat4Nomove() const {
    return std::ranges::any_of(pieces_, [this](const BrelvinPice* piece) {
        return piece->kind != kNoKind && checkEatAbleItem(piece->cell) != kNoCell;
    });
}

void PlayScreen::updateHint(float dt) {
    if (hintShownMs_) {
        // The wall clock may be set back while the arrows show.
        if (std::abs(Util::systemCurrentMilisecond() - *hintShownMs_) >= kHintLastsMs) removeHint();
    } else if (state_ == BattleState::Playing) {
        // Any busy moment starts the wait again, so the five seconds must pass without a break.
        idleSeconds_ = isBusy() ? 0 : idleSeconds_ + dt;
        if (idleSeconds_ >= kHintAfterSeconds && (!tutorial_ || tutorialFinished_)) hint(hintPoint_);
    }
}

void PlayScreen::hint(Vec2 point) {
    removeHint();
    for (int side = 0; side < kHintArrows; ++side) {
        addEffect(effects::hintArrow(side), point, battle::kZHint, battle::kTagFirstHintArrow + side);
    }
    hintShownMs_ = Util::systemCurrentMilisecond();
}

void PlayScreen::removeHint() {
    // Comes before the early return, so that a successful swap restarts the wait even when no
    // arrows are up.
    idleSeconds_ = 0;
    if (!std::exchange(hintShownMs_, std::nullopt)) return;
    for (int side = 0; side < kHintArrows; ++side) removeChildByTag(battle::kTagFirstHintArrow + side);
}
