/*
 * Plays a battle through the game driver's taps and drags. It waits frame by frame until the board
 * is the player's, checks that the board is in order, rates every swap on a copy of the grid and
 * drags the best one. Whatever keeps the battle from going on is thrown as a DriverError that
 * describes the game.
 */
#include "support/BattleBot.h"

#include <algorithm>

#include "Base/CommonDialog.h"
#include "Dialog/GameResultDialog.h"
#include "Model/GameManager.h"
#include "Play/Hud/ItemBar.h"
#include "Play/Tutorial/MenuTutorials.h"
#include "engine/core/Log.h"

using namespace board;

namespace {

/// Far more than the longest cascade and both strikes take.
constexpr float kPatienceSeconds = 120;

// Longer runs gain more than their length: if the shortest run is 3, runs of 3, 4 and 5 are worth
// 3, 6 and 9. Each special piece in the run adds 8.
int worthOfRun(const Grid& grid, int cell) {
    constexpr int kPerSpecial = 8;
    const Cells run = runThrough(grid, cell);
    const auto length = static_cast<int>(run.size());
    if (length < kShortestRun) return 0;
    const auto specials =
        std::ranges::count_if(run, [&](int member) { return grid[member].special != Special::None; });
    return length + 2 * (length - kShortestRun) + kPerSpecial * static_cast<int>(specials);
}

// The grid is taken by value, so the trial swap never reaches the caller's. A colour bomb swapped
// with another piece is rated by the number of pieces of that piece's kind, plus one for the bomb.
// Two colour bombs are rated by runs, like plain pieces.
int worthOf(Grid grid, int from, int to) {
    std::swap(grid[from], grid[to]);
    const bool bombInFrom = grid[from].special == Special::ColourBomb;
    if (bombInFrom != (grid[to].special == Special::ColourBomb)) {
        return static_cast<int>(sameKindAs(grid, bombInFrom ? to : from).size()) + 1;
    }
    return worthOfRun(grid, from) + worthOfRun(grid, to);
}

}  // namespace

std::vector<Swap> everySwap(const Grid& grid) {
    std::vector<Swap> swaps;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Right and Up are enough: a swap to the left or down is the same pair seen from its other
        // cell.
        for (const Direction direction : {Direction::Right, Direction::Up}) {
            const int other = neighbour(cell, direction);
            if (other != kNoCell) swaps.push_back({cell, other, worthOf(grid, cell, other)});
        }
    }
    return swaps;
}

Swap bestSwap(const Grid& grid) {
    // Among equals the first is taken, so the same grid always gives the same swap.
    return std::ranges::max(everySwap(grid), {}, &Swap::worth);
}

PlayScreen& BattleBot::battle() const {
    if (auto* screen = game_.screen<PlayScreen>()) return *screen;
    throw DriverError("no battle is on: " + game_.describe());
}

void BattleBot::enter(int level) {
    // The slot's number serves as the item's number too.
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        const auto item = static_cast<BattleItem>(slot);
        game_.app().player().slots[slot] = {item, GameManager::Instance()->getItem(item)};
    }
    game_.app().switchScreen(PlayScreen::create(level));
    awaitTurn();
}

bool BattleBot::awaitTurn() {
    const auto hasTurn = [&] { return battle().takesTouches() && battle().isBoardReady() && !game_.popup(); };
    // Patience is counted in game time, one frame a step, so a slow machine does not use it up.
    for (float waited = 0; waited < kPatienceSeconds; waited += GameDriver::kFrame) {
        // A new player level is announced in front of the result.
        if (game_.popup<CommonDialog1>()) game_.tapLabel("Close");
        // Looked for before the turn, because the end of the battle has to win over a board that
        // is at rest.
        if (game_.popup<GameResultDialog>() || game_.popup<ResultTutorial>()) return false;
        if (hasTurn()) {
            checkBoard();
            return true;
        }
        game_.step();
        if (meanwhile) meanwhile();
    }
    throw DriverError(engine::format("the battle hangs in state %d, turn %d: ",
                                     static_cast<int>(battle().state()), static_cast<int>(battle().turn())) +
                      game_.describe());
}

// Throws at the first piece that breaks a rule, naming its cell. Positions and scales are compared
// exactly, so a piece that stopped just short of its place fails.
void BattleBot::checkBoard() const {
    const Grid grid = battle().grid();
    for (int cell = 0; cell < kCellCount; ++cell) {
        const BrelvinPice& piece = *battle().pieceAt(cell);
        const auto require = [cell](bool holds, const char* otherwise) {
            if (!holds) throw DriverError(engine::format("the piece in cell %d %s", cell, otherwise));
        };
        require(piece.cell == cell && piece.eqs(PieceState::AtRest), "is not at rest");
        require(piece.position() == centreOf(cell), "is not at home");
        require(piece.shown() && piece.opacity() == 255, "is not opaque");
        require(piece.scale() == piece.restScale(), "is not full size");
        require((piece.kind == kNoKind) == (piece.special == Special::ColourBomb), "has the wrong kind");
        require(piece.children().empty() == (piece.special == Special::None), "has the wrong look");
        require(std::ssize(runThrough(grid, cell)) < kShortestRun, "is left in a run");
    }
    // A worth of 0 for the best swap means that every swap would go back.
    if (bestSwap(grid).worth == 0) throw DriverError("the board has no move");
}

void BattleBot::drag(Swap swap) {
    game_.drag(centreOf(swap.from), centreOf(swap.to), 2);
}

void BattleBot::tapBoth(Swap swap) {
    game_.tap(centreOf(swap.from));
    game_.tap(centreOf(swap.to));
}

void BattleBot::tapItemSlot(int slot) {
    game_.tap(ItemBar::slotCentre(slot));
}

void BattleBot::tapPause() {
    // A fixed point in the upper right of the 720x1200 design area, which has to follow the button
    // if that moves.
    game_.tap({680, 1060});
}

int BattleBot::playToTheEnd() {
    int moves = 0;
    // The grid is read afresh after each wait, and the wait's false ends the loop. The answer is 0
    // if the result is already open.
    for (; awaitTurn(); ++moves) drag(bestSwap(battle().grid()));
    return moves;
}

void BattleBot::arrange(std::string_view picture) {
    int read = 0;
    BrelvinPice* piece = nullptr;
    for (const char sign : picture) {
        if (std::isspace(static_cast<unsigned char>(sign))) continue;
        // These change the piece placed last and take up no cell, so a picture can't begin with
        // one.
        if (sign == 'b' || sign == 'l') {
            PlayScreen::makeSpecial(piece, sign == 'b' ? Special::Bomb : Special::Laser);
            continue;
        }
        const int column = columnOf(read);
        // Rows count from the bottom but the picture is read from the top: with 7 a side, the
        // first sign lands in row 6.
        const int row = kSide - 1 - rowOf(read++);
        piece = battle().pieceAt(cellAt(column, row));
        // Kinds 2 to 5 in a pattern that has no move, which leaves 0 and 1 for the story.
        piece->nextType(sign == '.' || sign == '*' ? 2 + column % 2 + 2 * (row % 2) : sign - '0');
        if (sign == '*') PlayScreen::makeSpecial(piece, Special::ColourBomb);
    }
}
