/*
 * Plays battles through the game's own taps, drags and clock, then checks the board, both
 * fighters, the save and the screens. A test usually calls enter, lays out a known board with the
 * bot, makes one swap and waits, either for the moment the pieces are eaten or for the player's
 * next turn. Boards are pictures read from the top row down, so cell 0 is the last row's first,
 * and a letter after a digit makes that piece a special. The tests set hit points directly: 1
 * brings a quick end, and a million keeps a fight going.
 */
#include "Base/Util.h"
#include "Dialog/GameResultDialog.h"
#include "Dialog/MenuSettingDialog.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/LevelRules.h"
#include "Play/Fighters/BaseHero.h"
#include "support/BattleBot.h"
#include "support/GameTest.h"

namespace {

using namespace board;

// Cells 0 and 1 hold a pair of kind 0, and cell 9 can drop next to them.
constexpr std::string_view kPlainMove = "....... ....... ....... ....... ....... ..0.... 00.....";
// Cells 0, 1 and 3 wait for the piece in cell 9, which completes the run 0 to 3 when it lands in
// cell 2.
constexpr std::string_view kMoveOfFour = "....... ....... ....... ....... ....... ..0.... 00.0...";
// Seven cells make a row, so 9 is column 2 of the second row and 2 is the cell right below it.
constexpr Swap kDrop{9, 2};

class BattleTest : public GameTest {
protected:
    // Starts the game, so a test that enters again in a loop has to stop or restart it first. The
    // hero goes both to the manager and to the player's model before the battle opens.
    void enter(int level = 0, int hero = 0) {
        game.start();
        manager().unlockHeroBuyInapp(hero);
        manager().setCurrHero(hero);
        player().setCurrHero(hero);
        for (int item = 0; item < kItemSlotCount; ++item) {
            const auto kind = static_cast<BattleItem>(item);
            // Adds the difference, so that two are held whatever the save had: with 5 held it adds
            // -3. Tests can then count what was spent.
            manager().AddItem(2 - manager().getItem(kind), kind);
        }
        bot.enter(level);
    }

    static GameManager& manager() { return *GameManager::Instance(); }
    PlayerModel& player() { return game.app().player(); }
    PlayerModel& rival() { return game.app().rival(); }
    PlayScreen& battle() { return bot.battle(); }

    // Goes through the cells in rising order, so the result can be compared with a plain sorted
    // list.
    Cells cellsIn(PieceState state) {
        Cells cells;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (battle().pieceAt(cell)->eqs(state)) cells.push_back(cell);
        }
        return cells;
    }

    /// Stops at the moment that the swap takes effect.
    void swapOn(std::string_view picture, Swap swap) {
        bot.arrange(picture);
        bot.drag(swap);
        // Eaten is a passing state, so the wait ends at the first sight of it; later the board
        // refills and the cells can't be counted.
        game.waitFor([&] { return !cellsIn(PieceState::Eaten).empty(); }, 1);
    }

    BattleBot bot{game};
};

// The swap completes a plain run of three. The strike lands some time after the pieces are eaten,
// hence a second wait, for the boss's loss.
TEST_F(BattleTest, AMatchIsStruckHomeAndTheBossAnswers) {
    enter();
    const float hp = rival().hp;
    swapOn(kPlainMove, kDrop);
    EXPECT_EQ(cellsIn(PieceState::Eaten), (Cells{0, 1, 2}));
    game.waitFor([&] { return rival().hp < hp; });

    // value1 is in tenths: three pieces are worth 3, recorded as 30. It may be more if falling
    // pieces make further runs.
    const EatM attack = battle().playRecord().events.back();
    EXPECT_GE(attack.value1, 30);
    // With value1 at 30 and the boss's defense halving the blow, the loss is 3 * attack / 2, give
    // or take a tenth of the attack.
    EXPECT_NEAR(hp - rival().hp, player().attack * static_cast<float>(attack.value1) / 10 / 2,
                player().attack / 10);

    const float before = player().hp;
    ASSERT_TRUE(bot.awaitTurn());
    EXPECT_FLOAT_EQ(before - player().hp, rival().attack / 2);
    EXPECT_THAT(game.toasts(), testing::IsSupersetOf({"Your's Turn", "Boss's Turn"}));
}

TEST_F(BattleTest, AWrongSwapGoesBackAndCostsNoTurn) {
    enter();
    bot.arrange(kPlainMove);
    const BrelvinPice* piece = battle().pieceAt(24);
    // Cells 6 and 7 have neighbouring numbers but lie at opposite ends of two rows, so no swap
    // starts and no sound plays.
    bot.tapBoth({6, 7});
    EXPECT_EQ(game.timesPlayed(Sfx::Swap), 0);
    // These two are neighbours but make no run: one swap sound for going there and one for coming
    // back.
    bot.tapBoth({24, 25});
    ASSERT_TRUE(bot.awaitTurn());
    EXPECT_EQ(battle().pieceAt(24), piece);
    EXPECT_EQ(game.timesPlayed(Sfx::Swap), 2);
    // Full health shows that the boss got no turn out of the failed swap.
    EXPECT_EQ(player().hp, player().baseHp);
}

// Two thumbs on the board: the one that went down first swaps, and the other does nothing, however it moves.
TEST_F(BattleTest, OnlyTheFirstFingerDownSwapsAndTheOtherNeitherSwapsNorEndsItsDrag) {
    enter();
    bot.arrange(kPlainMove);
    const BrelvinPice* piece = battle().pieceAt(24);
    // Finger 0 stays down on cell 9 while finger 1 drags, lifts and taps elsewhere. Had any of
    // that taken over or ended the first drag, the move to cell 2 below would eat nothing.
    game.press(centreOf(kDrop.from), 0);
    game.press(centreOf(24), 1);
    game.moveTo(centreOf(25), 1);
    game.release(centreOf(25), 1);
    game.press(centreOf(31), 1);
    game.release(centreOf(31), 1);
    EXPECT_EQ(game.timesPlayed(Sfx::Swap), 0);
    game.moveTo(centreOf(kDrop.to), 0);
    game.release(centreOf(kDrop.to), 0);
    game.waitFor([&] { return !cellsIn(PieceState::Eaten).empty(); }, 1);
    EXPECT_EQ(cellsIn(PieceState::Eaten), (Cells{0, 1, 2}));
    // The same piece object in cell 24 shows that the second finger's drag to 25 moved nothing.
    EXPECT_EQ(battle().pieceAt(24), piece);
}

TEST_F(BattleTest, LongRunsLeaveTheirSpecial) {
    // The drop makes four in a row, then five in a row. In the third picture the piece in cell 3
    // moves to 2, where the row 0, 1, 2 meets the column 2, 9, 16.
    const std::pair<std::string_view, Special> cases[] = {
        {kMoveOfFour, Special::Bomb},
        {"....... ....... ....... ....... ....... ..0.... 00.00..", Special::ColourBomb},
        {"....... ....... ....... ....... ..0.... ..0.... 00.0...", Special::Laser},
    };
    enter();
    for (const auto& [picture, special] : cases) {
        // Renewed for each picture, so that neither side dies before the last one.
        rival().hp = player().hp = 1e6;
        swapOn(picture, special == Special::Laser ? Swap{3, 2} : kDrop);
        EXPECT_EQ(battle().pieceAt(2)->special, special);
        ASSERT_TRUE(bot.awaitTurn());
    }
}

// The bomb in cell 1 takes the run and its neighbours: 0, 1, 2, 7, 8 and 9, six in all. The laser
// there takes its row and column, 7 + 7 - 1 = 13. The colour bomb swaps with a piece of kind 1,
// and four of that kind are drawn.
TEST_F(BattleTest, EachSpecialTakesItsShareOfTheBoardAndOfTheArmourAndIsRecordedSo) {
    const struct {
        std::string_view picture;
        std::size_t taken;
        float armour;
    } cases[] = {
        {"....... ....... ....... ....... ....... ..0.... 00b.....", 6, 3},
        {"....... ....... ....... ....... ....... ..0.... 00l.....", 13, 2},
        {"1...... ....... ...1... ....... ......1 ..*.... ..1....", 4, 2},
    };
    enter();
    for (const auto& [picture, taken, armour] : cases) {
        rival().hp = player().hp = 1e6;
        // Set afresh for each picture, since the blow before it wore some off and the check below
        // counts down from 50.
        rival().defense = 50;
        swapOn(picture, kDrop);
        EXPECT_EQ(cellsIn(PieceState::Eaten).size(), taken) << picture;
        EXPECT_EQ(rival().defense, 50 - armour) << picture;
        // A replay of the record takes what the armour hit took, not the figure shown over the boss.
        const EatM hit = battle().playRecord().events.back();
        EXPECT_EQ(hit.kind, PlayEvent::HitTaken);
        EXPECT_EQ(hit.value1, truncateToInt(1e6F - rival().hp)) << picture;
        EXPECT_EQ(hit.value2, armour) << picture;
        // Touches are refused while the eaten pieces are still being dealt with.
        EXPECT_FALSE(battle().takesTouches());
        ASSERT_TRUE(bot.awaitTurn());
    }
    EXPECT_FALSE(battle().collected().empty());
}

// A level's target pieces are released by its specials as they go off, whatever their kind: clearing gems of
// the target's colour, or making a special of them, counts nothing.
TEST_F(BattleTest, ATargetFillsOnlyWithThePiecesThatSpecialsReleaseAsTheyGoOff) {
    // Levels count from 0 here, so the trace adds one to give the number a player sees.
    for (const int level : {2, 9, 10}) {
        SCOPED_TRACE(level + 1);
        enter(level);
        rival().hp = player().hp = 1e6;
        const LevelMap& map = *manager().getLevelMap(level);
        // Turns the target's kind into the digit used in pictures: kind 3 becomes '3'.
        const char colour = static_cast<char>('0' + map.starTargets.at(0).id);
        const auto board = [&](std::string_view bottom) {
            return "....... ....... ....... ....... ....... .." + std::string(1, colour) + ".... " +
                   std::string(bottom);
        };

        // A plain run of three in the target's colour, followed below by a run of four that leaves
        // a bomb.
        swapOn(board(std::string(2, colour) + "....."), kDrop);
        ASSERT_TRUE(bot.awaitTurn());
        swapOn(board(std::string(2, colour) + "." + colour + "..."), kDrop);
        ASSERT_TRUE(bot.awaitTurn());
        EXPECT_TRUE(battle().collected().empty()) << "a run and a new bomb release nothing";

        // Now cell 1 holds a bomb of the target's colour, which goes off as part of the run.
        swapOn(board(std::string(1, colour) + colour + "b....."), kDrop);
        // Gives the released pieces time to be counted.
        game.run(2);
        EXPECT_TRUE(scoreLevel(map, battle().collected(), 0).targetsMet);
        game.restart();
    }
}

TEST_F(BattleTest, TheBossOfALandsLastLevelIsDressedForIt) {
    // The dress is recognised by a bone named "crown" in the fighter's skeleton data.
    const auto crowned = [](const BaseHero* fighter) {
        return std::ranges::any_of(fighter->data()->bones,
                                   [](const auto& bone) { return bone.name == "crown"; });
    };
    // Indexes 9 and 69 are levels 10 and 70, each the tenth of its land. 8 and 10, on either side
    // of the first, must have a plain boss.
    for (const auto& [level, dressed] : {std::pair{8, false}, {9, true}, {10, false}, {69, true}}) {
        enter(level);
        EXPECT_EQ(crowned(battle().rivalFighter()), dressed) << "level " << level + 1;
        EXPECT_FALSE(crowned(battle().playerFighter()));
        game.restart();
    }
}

TEST_F(BattleTest, ABlastThatReachesTwoColourBombsRunsBothChains) {
    enter();
    rival().hp = 1e6;
    rival().defense = 50;
    // The bomb in cell 1 reaches the colour bombs in cells 7 and 8, right above the run.
    swapOn("0.....0 ....... ...0... ....... ....... **0.... 00b.....", kDrop);
    // Five points go at once, where a bomb alone costs three, and two more follow later.
    EXPECT_EQ(rival().defense, 45);
    game.waitFor([&] { return rival().defense == 43; }, 2);
    EXPECT_TRUE(bot.awaitTurn());
}

TEST_F(BattleTest, ABombWithNothingLeftToBlastStaysABomb) {
    enter();
    // The corner's neighbours all go with the run or with the other bomb. Any swap has the board checked.
    swapOn("....... ....... ....... ....... 0...... 0...... 0b00b....", {47, 48});
    // Cell 0 has the neighbours 1, 7 and 8. The row 0, 1, 2 takes 1, the column 0, 7, 14 takes 7,
    // and the bomb in cell 2 takes 8, so its own blast has no cell left.
    EXPECT_EQ(battle().pieceAt(0)->special, Special::Bomb);
}

TEST_F(BattleTest, ABlastThatCatchesOneOfASwappingPairLetsTheBoardSettle) {
    enter();
    // Cells 0 to 2 are already a run with a bomb in cell 1, whose blast reaches cell 8 while the
    // piece there is changing places with 15. The turn comes back only if the board gets over
    // losing half of the pair.
    swapOn("....... ....... ....... ....... ....... ....... 00b0....", {15, 8});
    EXPECT_TRUE(bot.awaitTurn());
}

TEST_F(BattleTest, ABoardWithoutAMoveIsDealtAgainAndArmoursTheBoss) {
    enter();
    const float defense = rival().defense;
    // A picture of dots alone gives a board without a move, and the drag after it has the board
    // checked.
    bot.arrange(std::string(kCellCount, '.'));
    bot.drag({0, 1});
    game.waitFor([&] { return game.showsPicture(Pic::NoMovesSign); });
    ASSERT_TRUE(bot.awaitTurn());
    EXPECT_EQ(rival().defense, defense + 10);
}

TEST_F(BattleTest, AnIdlePlayerIsShownAMoveForAWhile) {
    enter();
    // The hint is due between 4.8 and 5.2 of idle time, and must be gone again by 8.7. One hint is
    // made of four arrows.
    game.run(4.8F);
    EXPECT_FALSE(game.showsPicture(Pic::HintArrow));
    game.run(0.4F);
    EXPECT_EQ(game.pictures(Pic::HintArrow).size(), 4U);
    game.run(3.5F);
    EXPECT_FALSE(game.showsPicture(Pic::HintArrow));
}

TEST_F(BattleTest, ItemsTakeEffectOnceAndAreSpent) {
    enter();
    rival().hp = 1e6;
    bot.tapItemSlot(0);
    // A second tap on the same slot must neither spend another item nor undo the first; the tap on
    // cell 24 then picks the piece to take.
    bot.tapItemSlot(0);
    game.tap(centreOf(24));
    EXPECT_EQ(cellsIn(PieceState::Eaten), Cells{24});
    game.waitFor([&] { return battle().turn() == Turn::Rival; });
    // Read when the turn has passed but before the boss's blow lands, so it is the health that the
    // next item has to restore.
    const float healthy = player().hp;
    ASSERT_TRUE(bot.awaitTurn());
    ASSERT_LT(player().hp, healthy);

    bot.tapItemSlot(1);
    bot.tapItemSlot(1);
    EXPECT_FLOAT_EQ(player().hp, healthy);

    swapOn(kPlainMove, kDrop);
    game.waitFor([&] { return battle().turn() == Turn::Rival; });
    // Used during the boss's turn, before the blow lands, which then takes nothing.
    bot.tapItemSlot(2);
    bot.tapItemSlot(2);
    const float shielded = player().hp;
    ASSERT_TRUE(bot.awaitTurn());
    EXPECT_EQ(player().hp, shielded);
    // Two were held at the start and each slot was tapped twice, so one left means a single use.
    for (const auto item : {BattleItem::Magic, BattleItem::Health, BattleItem::Shield})
        EXPECT_EQ(manager().getItem(item), 1);
}

TEST_F(BattleTest, AHealthItemGivesBackTheLastLossOnceAndNeverBeyondFullHealth) {
    enter();
    rival().hp = 1e6;
    const auto full = static_cast<float>(player().baseHp);
    swapOn(kPlainMove, kDrop);
    ASSERT_TRUE(bot.awaitTurn());
    ASSERT_LT(player().hp, full - 1);

    // The loss was more than 1, so giving it all back from here would pass full health; the result
    // must stop there.
    player().hp = full - 1;
    bot.tapItemSlot(1);
    EXPECT_FLOAT_EQ(player().hp, full);

    // Without this wait the second use could be refused for cooling down, which would prove
    // nothing about the loss.
    game.waitFor([] { return !manager().battleItem(BattleItem::Health).cooling; }, 60);
    player().hp = full - 1;
    bot.tapItemSlot(1);
    EXPECT_FLOAT_EQ(player().hp, full - 1) << "that loss was given back already";
    // The second item is spent although it restored nothing.
    EXPECT_EQ(manager().getItem(BattleItem::Health), 0);
}

TEST_F(BattleTest, EveryFightersStrikeLandsOnceAndEndsThoughItIsPausedAllTheWay) {
    for (int index = 0; index < kHeroCount; ++index) {
        SCOPED_TRACE(index);
        // Goes to the first level of another land with another hero on each pass.
        enter(index * 10, index);
        rival().hp = player().hp = 1e6;
        for (const std::string_view picture : {kPlainMove, kMoveOfFour}) {
            // A run of three gets the normal attack, and a run of four the special one.
            swapOn(picture, kDrop);
            // The health is noted once the strike has begun and before it lands, so that the hit
            // is counted.
            game.waitFor([&] { return battle().playerFighter()->isBusy(); });
            std::array<float, 2> hp{player().hp, rival().hp};
            std::array<int, 2> hits{};
            // Pauses, lets time pass, resumes, then looks for new losses.
            bot.meanwhile = [&] {
                game.pressBack();
                game.run(0.3F);
                game.pressBack();
                const std::array now{player().hp, rival().hp};
                // std::exchange keeps the new health and hands back the old, so each look compares
                // with the one before, and a blow landing in two parts at different times would
                // count as two hits.
                for (std::size_t side = 0; side < 2; ++side)
                    hits[side] += now[side] < std::exchange(hp[side], now[side]) ? 1 : 0;
            };
            // The turn may come back while the boss's shots are still flying, so the pausing goes
            // on until they have landed.
            ASSERT_TRUE(bot.awaitTurn());
            while (battle().rivalFighter()->hasBulletsInFlight()) bot.meanwhile();
            // The function refers to hp and hits, which end with this pass of the loop, so the bot
            // must not keep it.
            bot.meanwhile = nullptr;
            EXPECT_EQ(hits, (std::array{1, 1}));
        }
        game.stop();
    }
}

TEST_F(BattleTest, AWinUnlocksTheNextLevelForGood) {
    enter();
    const int gold = manager().getGold();
    rival().hp = 1;
    bot.playToTheEnd();
    EXPECT_EQ(battle().state(), BattleState::Won);

    // The results are read after a restart, to show that they were saved.
    game.restart();
    EXPECT_EQ(manager().getMaplevelUnlock(), 1);
    EXPECT_GE(manager().getStarMaplevel(0), 2);
    EXPECT_GT(manager().getGold(), gold);
}

TEST_F(BattleTest, EachEndIsStoredInTheFrameOfTheLastBlowAndThePopupShowsIt) {
    // The loss first, since the save goes on to the next.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "a win" : "a loss");
        enter();
        (won ? rival() : player()).hp = 1;
        // For the loss, full health is lowered to 1 as well, so that it matches the health left.
        player().baseHp = won ? player().baseHp : 1;
        const int xp = manager().getxp();
        ASSERT_TRUE(bot.awaitTurn());
        bot.drag(bestSwap(battle().grid()));
        // The player's strike, or the boss's answer, ends it.
        game.waitFor([&] { return battle().isOver(); });
        // With no popup open yet, the checks that follow show that storing the result does not
        // wait for it.
        ASSERT_FALSE(game.popup());
        EXPECT_EQ(manager().getMaplevelUnlock(), won ? 1 : 0);
        const int stars = manager().getStarMaplevel(0);
        EXPECT_EQ(stars > 0, won);
        EXPECT_GT(manager().getxp(), xp);

        game.waitFor([&] { return game.popup<GameResultDialog>(); });
        // Gives the stars time to appear; a loss must show none.
        game.run(3);
        EXPECT_EQ(game.pictures(Pic::StarEarned).size(), static_cast<std::size_t>(stars));
        game.stop();
    }
}

TEST_F(BattleTest, AReplayStartsCleanWhateverWasStillRunning) {
    enter();
    // Read after entering, so the first battle is already paid for and just the replay's price may
    // come off below.
    const int mana = manager().getMana();
    // The archer's arrow kills after the turn has passed, so the boss's answer is pending at the end.
    rival().hp = 1;
    swapOn("....... ....... ....... ....... ....... ..0.... 00l.....", kDrop);
    ASSERT_FALSE(bot.awaitTurn());
    game.tapLabel(Txt::Replay);
    ASSERT_TRUE(bot.awaitTurn());
    // Long enough for an answer left over from the first battle to land, if it had survived the
    // replay.
    game.run(6);

    EXPECT_EQ(battle().turn(), Turn::Player);
    EXPECT_EQ(player().hp, player().baseHp);
    EXPECT_EQ(rival().hp, rival().baseHp);
    // The sign tells which way the boss faces, so the size alone is checked, for a strike cut
    // short halfway.
    EXPECT_EQ(std::abs(battle().rivalFighter()->scale().x), 1);
    EXPECT_TRUE(battle().collected().empty());
    EXPECT_EQ(manager().getMana(), mana - kManaPerBattle);
}

TEST_F(BattleTest, AfterAReplayTheRecordCountsFromItsStart) {
    enter();
    rival().hp = 1;
    bot.playToTheEnd();
    // Puts a stretch of time between the two starts. A delay counted from the first one would
    // include it and go past the limit below.
    game.run(20);
    const std::int64_t replayedMs = Util::systemCurrentMilisecond();
    game.tapLabel(Txt::Replay);
    ASSERT_TRUE(bot.awaitTurn());
    bot.drag(bestSwap(battle().grid()));
    game.waitFor([&] { return !battle().playRecord().events.empty(); });
    EXPECT_LE(battle().playRecord().events.front().delay, Util::systemCurrentMilisecond() - replayedMs);
}

TEST_F(BattleTest, ALossUnlocksNothingAndWithoutManaItsReplayLeaves) {
    enter();
    player().hp = 1;
    player().baseHp = 1;
    bot.playToTheEnd();
    EXPECT_EQ(battle().state(), BattleState::Lost);
    EXPECT_EQ(manager().getMaplevelUnlock(), 0);

    // Leaves the player exactly one short of a battle's price, whatever was held.
    manager().addMana(kManaPerBattle - 1 - manager().getMana());
    game.tapLabel(Txt::Replay);
    EXPECT_FALSE(game.isOn<PlayScreen>());
    game.waitFor([&] { return game.showsToast(Txt::NotEnoughMana); });
}

TEST_F(BattleTest, ThePauseStopsTheClockAndQuitLeavesInSilence) {
    enter(69);
    EXPECT_TRUE(game.showsPicture(battleGroundPic(kBattleGroundCount - 1)));
    bot.tapPause();
    // The pause comes right after entering, so a clock that ran on through it would no longer show
    // 0:00.
    game.run(60);
    game.tapLabel(Txt::Continue);
    EXPECT_TRUE(game.showsLabel("0:00"));

    game.pressBack();
    game.tapLabel(Txt::Quit);
    EXPECT_FALSE(game.isOn<PlayScreen>());
    EXPECT_FALSE(game.audio().isMusicPlaying());
}

}  // namespace
