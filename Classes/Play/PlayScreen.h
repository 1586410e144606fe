#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "Base/BaseScreen.h"
#include "Model/BattleSettlement.h"
#include "Play/BattleEffects.h"
#include "Play/Board/BrelvinPice.h"
#include "Play/FightRules.h"
#include "Play/Fighters/Strike.h"
#include "Play/Tutorial/TutoredBattle.h"

class BaseDialog;
class BaseHero;
class FogBank;
class GoalPanel;
class ItemBar;
class TopPanel;
struct PlayerModel;

enum class BattleState { Intro = 0, Dropping = 1, Paused = 2, Playing = 3, Refresh = 4, Won = 5, Lost = 6 };

enum class Turn { Other = -1, Player, Rival };

/// A strike of a game-server match that waits for its fighter.
struct ItemFire {
    bool rival = false;
    int combo = 0;
    /// What the struck side is left with.
    int hp = 0;
    int defense = 0;

    static ItemFire crate() { return {}; }
};

/// One battle: a level of the map, the tutorial, or a versus match. Each group of operations below names the
/// file that holds it; the arithmetic is in `BoardRules.h` and `FightRules.h`.
///
/// Two things keep it from ever hanging. Every piece that leaves rest is owned by a callback that brings it
/// back, and none of those is cancelled unless the whole board is dealt again. And whatever the fighters
/// report while play is interrupted waits, to take effect when it goes on.
class PlayScreen : public TutoredBattle {
public:
    static constexpr int kTutorialLevel = -1;

    // Life and the frame (PlayScreen.cpp).

    static PlayScreen* create(int level);
    /// Takes the stake. Null, taking nothing, when the gold does not cover it.
    static PlayScreen* createOnlne();
    /// The waiting room that a versus battle came from, which a loss may leave along with the battle.
    void setWaitingRoom(BaseScreen* room) { room_ = room; }
    PlayScreen();
    ~PlayScreen() override;

    void onCreate() override;
    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    void onDestroy() override;
    void onUpdate(float dt) override;
    void onProcessMsg(Message& message) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;
    virtual void onLoadFailed() {}
    virtual void onLoaded();
    virtual void onUpdateMoney() {}

    // What can be seen of the battle.

    BattleState state() const { return state_; }
    Turn turn() const { return turn_; }
    int level() const { return level_; }
    /// Of play so far, which is what the time star counts.
    int seconds() const { return static_cast<int>(clock_); }
    bool isOver() const override { return state_ == BattleState::Won || state_ == BattleState::Lost; }
    /// Playing, with every piece at rest and checked for runs.
    bool isBoardReady() const override;
    /// Whether a touch on the board would be taken.
    bool takesTouches() const;
    bool isMagicArmed() const { return magicArmed_; }
    BrelvinPice* pieceAt(int cell) const override { return pieces_[cell]; }
    board::Grid grid() const;
    BaseHero* playerFighter() const { return playerFighter_; }
    BaseHero* rivalFighter() const { return rivalFighter_; }
    const std::vector<Item4Play>& collected() const { return collected_; }
    const DataPlayConfig& playRecord() const { return record_; }
    /// What the game server says the player has won.
    int resultAmount() const { return resultAmount_; }

    // What the tutorial's script does in the player's place. The first two need a ready board.

    void swapBrelvin1(int from, int to) override;
    int eatBrelvinMagic(int cell) override;
    void userItem(BattleItem item) override;
    void setisusermagic4tut() override { magicArmed_ = false; }
    void finishTut() override { tutorialFinished_ = true; }
    static void ani5I(engine::Sprite* piece);
    static void makeSpecial(BrelvinPice* piece, Special special);

    // Geometry, dealing and falling (PlayScreenBoard.cpp).

    static int point2Idx(engine::Vec2 point) { return board::cellUnder(point); }
    static engine::Vec2 idx2Point(int cell) { return board::centreOf(cell); }
    static engine::Vec2 idx2mn(int cell) { return {board::columnOf(cell), board::rowOf(cell)}; }
    static int mn2Idx(int column, int row) { return board::cellAt(column, row); }
    int nextBrelvin(int cell, board::Direction direction, int step = 1) const;
    bool checkEatAble();
    int checkEatAbleItem(int cell) const { return board::movableFrom(grid(), cell); }
    bool checkeat4Nomove() const;

    // A recorded opponent (PlayScreenRecorded.cpp).

    void eatAutoOnline(const EatM& event);
    /// Plays an event as the player's own.
    void eatAuto(const EatM& event);
    /// Plays the record by its own delays instead of turn by turn.
    void updateAuto();

    // Ways to drive a battle that the game's screens do not use (PlayScreenSpare.cpp).

    void startMatch();
    void onCLickEndGame(int buttonTag);
    void updateFire(float dt);
    void aniPlayerFire();
    void aniMoveFireBoss(engine::Vec2 from, engine::Vec2 to, engine::ColorF color);
    void onPlusA();
    void onPlusB();
    /// The rival has left the game server's table (PlayScreenServer.cpp).
    void onLeftTb(Message& message);

private:
    enum class AniStep { Start, First, Second, Third };
    enum class Outcome { Loss, Win };

    /// A colour bomb striking the pieces of one kind, one after the other.
    struct Chain {
        int bombCell = board::kNoCell;
        int colourCell = board::kNoCell;
        board::Cells cells;  // those already struck gather at the end
        int picked = 0;
        float timer = 0;
        int lastTarget = board::kNoCell;
        std::optional<std::int64_t> soundTime;
    };

    /// What the present move has earned towards the hero's strike.
    struct Move {
        float power = 0;
        float damage = 0;
        int combo = 0;
        int flags = 0;
        /// Specials that have gone off and not yet struck the rival's armour.
        std::vector<Special> specials;
        /// A game-server match sends these instead.
        int bombs = 0;
        int lasers = 0;
        int colourBombs = 0;
    };

    /// One side's state beyond its `PlayerModel`.
    struct Guard {
        float shieldSeconds = 0;
        /// What a health item gives back.
        float lastHpLoss = 0;
        /// What the game server's strike, now on its way, will cost.
        fight::Loss serverBlow;
        engine::Vec2 fullScale{1, 1};
    };

    // PlayScreen.cpp
    void updatePlaying(float dt);
    void checkStatusGame() {}
    void checkSettled();
    void onClick();
    void pause();
    void resume();
    void quit();
    /// For a popup, which may outlast the battle.
    std::function<void()> whileLive(std::function<void()> callback);
    bool isServerMatch() const;
    static PlayerModel& modelOf(Side side);
    BaseHero* fighterOf(Side side) const { return side == Side::Left ? playerFighter_ : rivalFighter_; }
    Guard& guardOf(Side side) { return side == Side::Left ? playerGuard_ : rivalGuard_; }

    // The layer (PlayScreenLayout.cpp).
    void addGround();
    void addControls();
    void createPlayer();
    void createBoss();
    BaseHero* addFighter(Side side, bool isBoss, int index);
    /// Adds something that belongs to the moves being played, and goes when the battle starts again.
    engine::Node* addEffect(engine::Node* node, engine::Vec2 position, int z, int tag = engine::kNoTag);
    static void markAsEffect(engine::Node* node, int tag = engine::kNoTag);
    void removeEffects();

    // PlayScreenBoard.cpp
    void initMailbox();
    void initnext4Tut();
    void initNewBoard();
    void refreshBoard();
    void swapListBrelvin(int a, int b);
    void placeInCell(BrelvinPice* piece, int cell);
    void letPiecesFall(float dt);
    void refillColumns();
    bool updateWAitUp(int cell);
    int nextKindFor(int column);
    bool allAtRest() const;
    void reportOddPieces(float dt);
    void stopBoardWork();
    void updateHint(float dt);
    void hint(engine::Vec2 point);
    void removeHint();

    // Touches and swaps (PlayScreenInput.cpp).
    void select(int cell, engine::Vec2 touchPoint);
    void clearSelection();
    void testStreak();
    void swapSelected(int target);
    void movePair(int from, int to, std::function<void()> onArrival);
    void swapBrelvin2(int from, int to);
    bool exchangePair(int from, int to);
    void onSwap1(int from, int to);
    void onSwap2(int from, int to);
    void restPair(int from, int to);
    bool clearSwapped(int cell);

    // Runs (PlayScreenClearing.cpp). Each `eat` answers how many pieces it cleared.
    board::Cells checkEat(int cell) const { return board::runThrough(grid(), cell); }
    board::Cells checkEatWithDir(int cell, bool vertical) const {
        return board::lineThrough(grid(), cell, vertical);
    }
    static Special checkBonnustype(const board::Cells& rest) { return board::specialFor(rest); }
    int getIdxBunnus(int swapped, const board::Cells& run) const {
        return board::bombCell(grid(), swapped, run);
    }
    bool autoCheck();
    bool waitsForFallingPiece(const board::Cells& run) const;
    int eatRun(const board::Run& run, bool swapped);
    int eatBrelvin0(const board::Cells& run) { return eatThree(run, 0); }
    int eatBrelvin1(const board::Cells& run);
    int eatBrelvin2(int cell, const board::Cells& run);
    int eatBrelvin3(int cell, const board::Cells& run);
    int eatThree(const board::Cells& run, float swellSeconds);
    int gatherInto(int cell, const board::Cells& run, Special special);
    void shrink(const board::Cells& cells, float seconds, float swellSeconds = 0);
    int harvest(const board::Cells& cells, ClearSource source, int keptCell = board::kNoCell);
    void emptyAfter(float seconds, const board::Cells& cells);
    void onFinishAniEat(const ObjectsEat& record);

    // Specials (PlayScreenSpecials.cpp).
    bool isBusy() const { return lasersRunning_ > 0 || !chains_.empty(); }
    board::Cells getListBonus2(int cell) const { return board::blastOf(grid(), cell); }
    board::Cells getListBonus3(int cell) const { return board::beamOf(grid(), cell); }
    board::Cells getListBonusSameColor(int cell);
    static void ani4(BrelvinPice* piece) { effects::addBombLook(piece); }
    static void ani5l(BrelvinPice* piece) { effects::addLaserLook(piece, piece->kind); }
    int setOff(int cell, Special special);
    int setOffAll(const board::Cells& cells, int colourCell = board::kNoCell);
    BrelvinPice* spendSpecial(int cell, Special special);
    void seize(const board::Cells& cells);
    int dissolve(const board::Cells& cells, ClearSource source, int sparkleZ);
    int eatBomb(int cell, const board::Cells& cells);
    void aniBomb(int cell);
    int eatLazer(int cell, const board::Cells& cells);
    void aniLazer(int cell);
    void onFinishAniEatLazer(const ObjectsEat& record);
    void beginEatSameColor(int bombCell, int colourCell);
    void startChain();
    void eatSameColor(float dt);
    void onFinishAniEatSameColor();

    // Turns and the record (PlayScreenTurns.cpp).
    void changeTurn(Turn turn);
    void wait4BossFire();
    void updateTurns();
    void strikeWithMove();
    void aniBossFire();
    void onFireReport(Side side, FireReport report, const Strike& strike);
    void recordEvent(PlayEvent kind, int value1, int value2 = 0, int value3 = 0);

    // Power, hits and power-ups (PlayScreenFight.cpp).
    void aniPower(engine::Vec2 point, int cleared, bool last, ClearSource source);
    void onFinishAnipower(int cleared, ClearSource source);
    void aniFireArmor(const BrelvinPice* piece, float boltLife, int boltTag, float splashRepeat,
                      int splashTag);
    void onPlayerMoveFire(FireReport report, const Strike& strike);
    void onBossMoveFire(FireReport report, const Strike& strike);
    void splash(Side side, float scale, float repeat = 1, int tag = engine::kNoTag);
    void takeBlow(Side side, fight::Loss loss);
    /// `fallSeconds`: how long a player felled by it takes to shrink away.
    void wound(Side side, fight::Loss loss, float fallSeconds = 0.4F);
    void showLoss(Side side, int hp, int defense, float height = 150);
    void aniSubBoss(engine::Vec2 point, effects::Number kind, int value, float delay);
    void aniSubBoss(PowerUp powerUp);
    /// Takes a faded number or icon off the layer.
    static void onAniSubBoss(engine::Node* node);
    void checkPlus(bool moving);
    void resetPlus(bool final);
    void boost(Side side, PowerUp powerUp);
    void onIcrInfor(Side side, const FighterStats& increase);
    void glowAtStats(float x);
    void setInfo(Side side);
    void setInfoPlayer() { setInfo(Side::Left); }
    void setInfoBoss() { setInfo(Side::Right); }

    // Items and drops (PlayScreenItems.cpp).
    void onItemSlot(int slot);
    bool applyItem(BattleItem item);
    int runReitem(BattleItem item);
    void raiseShield(Side side);
    void giveBackLastLoss(Side side);
    bool hide3();
    void blind();
    void releaseDrops(DropTrigger trigger, engine::Vec2 from);
    void dropItem(Item4Play drop, engine::Vec2 from);

    // The intro, the refresh and the two ends (PlayScreenSequences.cpp).
    void onChangeAniState();
    engine::Action* thenStep(engine::Action* action);
    void raiseCurtain();
    void revealRowsFrom(int row, float seconds);
    bool isRevealed() const;
    void aniGameStart();
    void aniGameInit(float dt);
    void aniRefesh();
    void dealBehindCurtain();
    void startPlay();
    /// The battle's clock, and the delays of the play record, count from now.
    void startClocks();
    void checkDefeats(float playerFallSeconds = 0.4F);
    void endBattle(Outcome outcome, float shrinkSeconds = 0.5F);
    /// Stores what the battle earned, in the frame that decides it.
    void settle(Outcome outcome);
    void startCmp();
    void dropPendingStrikes();
    void vanish(Side side, float seconds);
    void aniGameComplete(float dt) { letPiecesFall(dt); }
    void aniGameOver(float dt);
    void rePlay();
    void restartBoard();

    // The result popups (PlayScreenResults.cpp).
    void showResult(Outcome outcome);
    BaseDialog* winPopup();
    BaseDialog* lossPopup();
    void leaveWaitingRoom();
    bool payForReplay();

    // PlayScreenRecorded.cpp
    void playRecordedTurn();
    void replayEvent(const EatM& event, Side actor);
    void replayItem(BattleItem item);

    // A game-server match (PlayScreenServer.cpp).
    void sendAttack();
    void sendPowerUp(PowerUp powerUp);
    void sendItem(BattleItem item);
    void onAttack(Message& message);
    void onIcrPower(Message& message);
    void onUseItem(Message& message);
    void ongameover(Message& message);
    void updateServerMatch();
    void playServerStrike(ItemFire strike);
    void fireForServer(Side side, int combo, int damage, int defenseLoss);
    void player1fireOnline(int combo, int damage, int defenseLoss);
    void player2fireOnline(int combo, int damage, int defenseLoss);
    void onBossMoveFireOnline(FireReport report);
    void takeServerBlow(Side side);

    int level_ = 0;
    bool tutorial_ = false;
    bool tutorialFinished_ = false;
    bool online_ = false;
    engine::Weak<BaseScreen> room_;

    BattleState state_ = BattleState::Intro;
    AniStep aniStep_ = AniStep::Start;
    bool startMatchPending_ = false;
    float clock_ = 0;

    // The layer owns these, and the screen does nothing once it has gone.
    engine::Node* timeline_ = nullptr;  // runs the battle's delays, so that a replay can drop them all
    engine::Sprite* curtain_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    TopPanel* topPanel_ = nullptr;
    ItemBar* itemBar_ = nullptr;
    GoalPanel* goalPanel_ = nullptr;  // none in a versus battle
    FogBank* fog_ = nullptr;
    BaseHero* playerFighter_ = nullptr;
    BaseHero* rivalFighter_ = nullptr;
    std::vector<BrelvinPice*> pieces_;  // in cell order
    std::vector<engine::Sprite*> boardCopies_;
    std::vector<engine::Ref<engine::RefCounted>> effectAssets_;

    std::array<std::array<int, board::kDirections.size()>, board::kCellCount> mailbox_{};  // neighbours
    std::array<std::deque<int>, board::kSide> tutorialRefills_;
    long actionNumber_ = 0;
    int lasersRunning_ = 0;
    std::deque<Chain> chains_;  // the first runs, the others wait

    int selected_ = board::kNoCell;
    engine::Vec2 touchDown_;
    std::int64_t lastTouchMs_ = 0;
    bool magicArmed_ = false;
    engine::Vec2 hintPoint_;
    std::optional<std::int64_t> hintShownMs_;
    float idleSeconds_ = 0;

    Turn turn_ = Turn::Player;
    bool playerMayAct_ = false;
    bool attackPending_ = false;
    bool rivalStrikeDue_ = false;
    std::deque<std::function<void()>> heldReports_;
    Move move_;
    fight::Streak streak_;
    Guard playerGuard_;
    Guard rivalGuard_;
    std::vector<Item4Play> collected_;
    float bossFireSeconds_ = 0;

    DataPlayConfig record_;
    std::int64_t lastEventMs_ = 0;
    fight::RecordedRival recordedRival_;
    std::int64_t lastReplayMs_ = 0;

    std::deque<ItemFire> queuedStrikes_;
    /// The server has ended the match, and the strikes on their way play out first.
    std::optional<Outcome> pendingOutcome_;
    int resultAmount_ = 0;
    /// What the battle's end stored, for its popup to show.
    BattleResult result_;
};
