/*
 * Checks the board's rules on bare grids, without a screen or a clock. Most tests put kind 0 in
 * chosen cells of a harmless pattern and compare the cells a rule returns. One instead deals
 * thousands of random boards and holds the quick search for a move against trying all swaps.
 */
#include "Play/Board/BoardRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/BattleBot.h"

namespace board {
namespace {

using testing::ElementsAre;

/// Kind 0 in the given cells, and elsewhere a pattern without runs or moves.
Grid gridWith(const Cells& cells) {
    Grid grid;
    // Cell 8, in column 1 of row 1, gets 2 + 1 + 2 = 5. Kinds run from 2 to 5 and neighbours
    // differ both ways, so kind 0 meets no match but its own.
    for (int cell = 0; cell < kCellCount; ++cell)
        grid[cell].kind = 2 + columnOf(cell) % 2 + 2 * (rowOf(cell) % 2);
    for (const int cell : cells) grid[cell].kind = 0;
    return grid;
}

TEST(BoardRulesTest, TheMoveTestAgreesWithTryingEverySwap) {
    // A fixed seed, so a failing round comes up again.
    engine::Random dice(7);
    int stuckBoards = 0;
    for (int round = 0; round < 20000; ++round) {
        // More kinds than the game has make boards without a move common.
        const int kinds = dice.between(6, 14);
        Grid grid;
        for (int cell = 0; cell < kCellCount; ++cell)
            grid[cell].kind = dealableKind(grid, cell, dice.below(kinds));
        // A run of one is the cell alone: the dealt board must start without runs.
        for (int cell = 0; cell < kCellCount; ++cell) ASSERT_EQ(runThrough(grid, cell).size(), 1U);

        const int movable = firstMovable(grid);
        ASSERT_EQ(movable != kNoCell, bestSwap(grid).worth > 0) << round;
        stuckBoards += movable == kNoCell ? 1 : 0;
        // It is not enough that some move exists; the cell found must take part in one that is
        // worth something.
        const auto usesIt = [&](Swap swap) {
            return swap.worth > 0 && (swap.from == movable || swap.to == movable);
        };
        ASSERT_TRUE(movable == kNoCell || std::ranges::any_of(everySwap(grid), usesIt)) << round;
    }
    // Makes sure that boards without a move were truly tried.
    EXPECT_GT(stuckBoards, 500);
}

TEST(BoardRulesTest, RunsStopAtTheEdgeAndAtPiecesOnTheMove) {
    // The starting cell comes first. In the next line cell 7 begins a new row, so 5 and 6 are just
    // a pair and the answer is the cell alone.
    EXPECT_THAT(runThrough(gridWith({0, 1, 2}), 1), ElementsAre(1, 2, 0));
    EXPECT_THAT(runThrough(gridWith({5, 6, 7}), 6), ElementsAre(6));
    Grid falling = gridWith({0, 1, 2});
    falling[2].state = PieceState::Falling;
    EXPECT_THAT(runThrough(falling, 1), ElementsAre(1));

    EXPECT_EQ(cellUnder({695.9, 696.9}), 48);
    EXPECT_EQ(cellUnder({696, 30}), kNoCell);
    EXPECT_EQ(cellUnder({23, 30}), kNoCell);
}

TEST(BoardRulesTest, TheShapeOfARunDecidesItsSpecialAndWhereItStays) {
    // The row 14, 15, 16 and the column 15, 8, 1 cross in cell 15, which is found although the
    // search starts from 14.
    const board::Run tee = cascadeRun(gridWith({14, 15, 16, 8, 1}), 14);
    EXPECT_EQ(tee.pivot, 15);
    EXPECT_EQ(tee.cells.size(), 5U);
    EXPECT_EQ(specialFor({14, 16, 8, 1}), Special::Laser);
    EXPECT_EQ(specialFor({1, 2, 3, 4, 5}), Special::ColourBomb);

    Grid four = gridWith({0, 1, 2, 3});
    // The preferred cell wins while it has no special. Once 2 holds a bomb the choice falls on 1,
    // and with 1 taken too, on 0.
    EXPECT_EQ(bombCell(four, 2, {2, 3, 1, 0}), 2);
    four[2].special = Special::Bomb;
    EXPECT_EQ(bombCell(four, 2, {2, 3, 1, 0}), 1);
    four[1].special = Special::Laser;
    EXPECT_EQ(bombCell(four, kNoCell, {0, 1, 2, 3}), 0);
}

TEST(BoardRulesTest, BlastsAndBeamsTakeOnlyWhatIsStillThere) {
    Grid grid = gridWith({});
    EXPECT_THAT(blastOf(grid, 0), ElementsAre(1, 8, 7));
    // Row and column of seven share cell 9: 7 + 7 - 1 = 13.
    EXPECT_EQ(beamOf(grid, 9).size(), 13U);
    EXPECT_EQ(crossingOf(beamOf(grid, 9)), 9);
    // Cell 8 lies both next to the corner and in the beam's row, so each result loses one.
    grid[8].state = PieceState::Eaten;
    EXPECT_THAT(blastOf(grid, 0), ElementsAre(1, 7));
    EXPECT_EQ(beamOf(grid, 9).size(), 12U);
}

}  // namespace
}  // namespace board
