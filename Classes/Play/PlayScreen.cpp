/*
 * Drives a battle frame by frame. onCreate prepares both models, which live in AppManager and not
 * in the screen. onUpdate then runs the fighters, the step for the present state, any chain, the
 * settling check and the turns, in that order. While playing, checkSettled looks for new runs,
 * then for a possible move, and sends the board to a refresh when there is none. Pausing opens a
 * popup whose answers come back through whileLive.
 */
#include "Play/PlayScreen.h"

#include "Base/AppManager.h"
#include "Base/Sound.h"
#include "Dialog/MenuSettingDialog.h"
#include "FBHelper/AdvHelper.h"
#include "Model/GameManager.h"
#include "Play/BattleLayout.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/GoalPanel.h"
#include "Play/Tutorial/TutorialManager.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// The tutorial cannot be lost, and its boss lasts just about as long as the script.
constexpr float kTutorialPlayerHp = 100000;
constexpr float kTutorialBossHp = 2300;
constexpr float kDefenseForRefresh = 10;

}  // namespace

PlayScreen::PlayScreen() = default;

PlayScreen::~PlayScreen() = default;

PlayScreen* PlayScreen::create(int level) {
    auto* screen = make<PlayScreen>();
    screen->tutorial_ = level < 0;
    // A negative level means the tutorial, which then uses the data of level 0.
    screen->level_ = std::clamp(level, 0, kLevelCount - 1);
    return screen;
}

PlayScreen* PlayScreen::createOnlne() {
    // The stake is taken before a screen exists, so a refusal leaves nothing to undo.
    if (!GameManager::Instance()->takeVersusStake()) return nullptr;
    auto* screen = make<PlayScreen>();
    screen->online_ = true;
    return screen;
}

void PlayScreen::onCreate() {
    GameManager& game = *GameManager::Instance();
    PlayerModel& player = modelOf(Side::Left);
    PlayerModel& rival = modelOf(Side::Right);
    if (!online_) {
        const LevelMap& level = *game.getLevelMap(level_);
        rival.setBoss(level.boss, level.bossLevel);
    }
    rival.reset();
    player.reset();
    player.sortItem();
    // The flags belong to GameManager, not to this screen, so one left set by an earlier battle
    // would carry over.
    for (int item = 0; item < kBattleItemCount; ++item)
        game.battleItem(static_cast<BattleItem>(item)).cooling = false;
    initMailbox();
    bossFireSeconds_ = fight::bossDelay(ruleRandom());

    if (!tutorial_) return;
    player.hp = kTutorialPlayerHp;
    rival.hp = kTutorialBossHp;
    player.slots = {{{BattleItem::Magic, 1}, {BattleItem::Health, 1}, {BattleItem::Shield, 1}}};
    initnext4Tut();
}

void PlayScreen::onLayerCreated() {
    BaseScreen::onLayerCreated();
    if (tutorial_) TutorialManager::getInstance()->showTutorialplayscreen(this);
}

void PlayScreen::onDestroy() {
    BaseScreen::onDestroy();
    AdvHelper::setBannerDelegate(nullptr);
    queuedStrikes_.clear();
}

void PlayScreen::onLoaded() {
    removeChildByTag(battle::kTagLoadingNotice);
}

void PlayScreen::onUpdate(float dt) {
    if (!isLive()) return;
    // A pause freezes the fighters, but pieces already falling go on to land.
    if (state_ != BattleState::Paused) {
        playerFighter_->onUpdate(dt);
        rivalFighter_->onUpdate(dt);
    }
    switch (state_) {
        case BattleState::Intro:
            aniGameStart();
            break;
        case BattleState::Dropping:
            aniGameInit(dt);
            break;
        case BattleState::Paused:
            letPiecesFall(dt);
            break;
        case BattleState::Playing:
            updatePlaying(dt);
            break;
        case BattleState::Refresh:
            aniRefesh();
            break;
        case BattleState::Won:
            aniGameComplete(dt);
            break;
        case BattleState::Lost:
            aniGameOver(dt);
            break;
    }
    // After a win, aniGameComplete has already called letPiecesFall in this frame, so the call
    // here is the second.
    if (isOver()) {
        // The board refills, at double speed, behind the end of the battle.
        letPiecesFall(dt);
        refillColumns();
    }
    if (!chains_.empty()) eatSameColor(dt);
    if (state_ == BattleState::Playing) checkSettled();
    updateHint(dt);
    if (startMatchPending_) startMatch();
    updateTurns();
}

void PlayScreen::updatePlaying(float dt) {
    if (!isBusy()) refillColumns();
    letPiecesFall(dt);
    reportOddPieces(dt);
    checkStatusGame();
    // A versus battle has no goal panel, so `goalPanel_` is null there and must not be reached.
    if (online_) return;
    clock_ += dt;
    goalPanel_->showClock(clock_);
}

void PlayScreen::checkSettled() {
    // A reference to a counter shared by the pieces: positive while some still move, kSettled once
    // the board has been checked. Storing kSettled below makes later frames return at the first
    // test until the counter changes again.
    int& moving = BrelvinPice::checkAuto();
    if (moving == BrelvinPice::kSettled || isBusy() || pendingOutcome_) return;
    if (autoCheck()) return removeHint();
    if (moving > 0) return checkPlus(true);

    resetPlus(true);
    moving = BrelvinPice::kSettled;
    if (checkEatAble()) return;
    state_ = BattleState::Refresh;
    aniStep_ = AniStep::Start;
    removeHint();
    clearSelection();
    // Running out of moves has a price: the rival gains 10 defense, and setInfoBoss must follow
    // for it to show.
    modelOf(Side::Right).defense += kDefenseForRefresh;
    setInfoBoss();
}

bool PlayScreen::isBoardReady() const {
    return isLive() && state_ == BattleState::Playing && BrelvinPice::checkAuto() == BrelvinPice::kSettled;
}

void PlayScreen::onClick() {
    if (!isLive()) return;
    playSoundEffect(Sfx::Click);
    pause();
}

void PlayScreen::onKeyReleased(Key key) {
    if (isBackKey(key) && isLive()) pause();
}

// Only Playing can be paused, so a second key press while the popup is open does nothing.
void PlayScreen::pause() {
    if (state_ != BattleState::Playing) return;
    state_ = BattleState::Paused;
    // A versus battle has a stake on it, and must be played out.
    MenuSettingDialog::create(online_ ? nullptr : whileLive([this] { quit(); }),
                              whileLive([this] { resume(); }))
        ->show();
}

void PlayScreen::resume() {
    if (state_ != BattleState::Paused) return;
    state_ = BattleState::Playing;
    // Pieces may have landed during the pause, when onUpdate skips this check.
    checkSettled();
}

void PlayScreen::quit() {
    if (!tutorial_) AdvHelper::showFull();
    finish();
}

std::function<void()> PlayScreen::whileLive(std::function<void()> callback) {
    // The callbacks passed in hold a bare `this`. The weak reference lets a popup outlive the
    // screen, and the callback runs only while the screen exists and is live.
    return [self = Weak<PlayScreen>(this), callback = std::move(callback)] {
        if (self && self->isLive()) callback();
    };
}

bool PlayScreen::isServerMatch() const {
    return online_ && GameManager::Instance()->versus.onServer;
}

PlayerModel& PlayScreen::modelOf(Side side) {
    return side == Side::Left ? AppManager::getInstance()->player() : AppManager::getInstance()->rival();
}
