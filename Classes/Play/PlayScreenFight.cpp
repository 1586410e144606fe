// Power from the board, blows on both sides, and power-ups.

#include "Base/BaseAction.h"
#include "Base/MySprite.h"
#include "Base/Sound.h"
#include "Model/Counters.h"
#include "Model/GameManager.h"
#include "Model/PlayerModel.h"
#include "Play/BattleLayout.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/TopPanel.h"
#include "Play/Lightning/StormEfx.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace battle;

namespace {

// Where the power orbs fly to; the sparkle that trails each orb uses the same point and time, so
// the two stay together.
constexpr Vec2 kOrbTarget{42, 1158};
constexpr float kOrbSeconds = 0.5F;

constexpr Vec2 kRivalSplashOffset{50, 110};
constexpr Vec2 kPlayerSplashOffset{70, 110};
constexpr float kDefenseNumberDelay = 0.75F;

// Neither side of the tutorial can fall before its script has run.
constexpr float kTutorialBossFloor = 10;
// This floor stays for the whole tutorial battle, while the boss's floor is lifted once
// tutorialFinished_ is set.
constexpr float kTutorialPlayerFloor = 100;

const Tuning& tuning() {
    return GameManager::Instance()->tuning;
}

}  // namespace

// The power is credited when the orb lands, half a second after the clearing, and not when the
// pieces are counted. Code that reads move_ earlier does not see it yet.
void PlayScreen::aniPower(Vec2 point, int cleared, bool last, ClearSource source) {
    Node* orb = addEffect(MySprite::create(Pic::PowerOrb), point, kZOverBoard);
    orb->setScale(0.1F);
    orb->runAction(
        act::sequence({act::together({act::scaleTo(0.2F, 1), act::moveTo(kOrbSeconds, kOrbTarget)}),
                       act::call([=, this] { onFinishAnipower(cleared, source); }), act::removeSelf()}));
    addEffect(effects::paintedSparkle(kOrbSeconds, 50), point, kZOrbTrails)
        ->runAction(act::moveTo(kOrbSeconds, kOrbTarget));
    if (last) playSoundEffect(Sfx::PowerGain);
}

// Adds to the move's running totals; nothing is dealt to the rival here. Orbs that bring 0 leave
// the power unchanged but still mark their source in the flags.
void PlayScreen::onFinishAnipower(int cleared, ClearSource source) {
    move_.power += static_cast<float>(cleared);
    topPanel_->showPower(Side::Left, move_.power / fight::kFullPower);
    move_.flags |= source;
    if (source == kByBomb) log("-----=%d", move_.flags);
    // The game server applies the attack stat itself.
    move_.damage += fight::damageOf(cleared) * (isServerMatch() ? 1 : modelOf(Side::Left).attack);
}

// Reports come in during the attack animation. SequenceOver passes the turn; every other report
// lands a blow, and Hit differs just by its sound.
void PlayScreen::onPlayerMoveFire(FireReport report, const Strike& strike) {
    if (report == FireReport::SequenceOver) {
        // The tutorial's script moves without waiting for its turn, and the boss answers only once.
        if (turn_ == Turn::Player) changeTurn(Turn::Other);
        return;
    }
    if (report == FireReport::Hit) playSoundEffect(Sfx::Hit);
    topPanel_->showPower(Side::Left, move_.power / fight::kFullPower);
    splash(Side::Right, 2);
    if (isServerMatch()) return takeServerBlow(Side::Right);

    // Between two players the strike is scaled down before defence is applied; against a boss it
    // counts in full.
    const float damage = online_ ? strike.value1 / fight::kVersusDamageDivisor : strike.value1;
    takeBlow(Side::Right, fight::heroBlow(damage, modelOf(Side::Right).defense, strike.flags, tuning()));
}

// The mirror of onPlayerMoveFire, ending with the player's turn.
void PlayScreen::onBossMoveFire(FireReport report, const Strike& strike) {
    if (report == FireReport::SequenceOver) return changeTurn(Turn::Player);
    if (report == FireReport::Hit) playSoundEffect(Sfx::Hit);
    splash(Side::Left, 1.5F);
    // The squash aims at the stored full scale, not at the current one, so a second blow during
    // the first still leaves the fighter at full size.
    const Vec2 full = playerGuard_.fullScale;
    playerFighter_->runAction(act::sequence(
        {act::delay(0.1F), act::scaleTo(0.12F, {full.x, full.y * 0.95F}), act::scaleTo(0.35F, full)}));

    const float defense = modelOf(Side::Left).defense;
    // An online rival is a hero too, so its strike goes through heroBlow like the player's own. A
    // boss's blow is worked out from its attack stat, and the strike's value is not used.
    takeBlow(Side::Left, online_ ? fight::heroBlow(strike.value1 / fight::kVersusDamageDivisor, defense,
                                                   strike.flags, tuning())
                                 : fight::bossBlow(modelOf(Side::Right).attack, defense, tuning()));
}

void PlayScreen::splash(Side side, float scale, float repeat, int tag) {
    const Vec2 point =
        fighterOf(side)->position() + (side == Side::Left ? kPlayerSplashOffset : kRivalSplashOffset);
    markAsEffect(AniBlood::create()->runAc(getLayer(), point, repeat, 0.1F, scale, 0), tag);
}

void PlayScreen::takeBlow(Side side, fight::Loss loss) {
    Guard& guard = guardOf(side);
    // A shield stops the loss of health but not the loss of defence. lastHpLoss is set after this,
    // so a shielded blow is remembered as 0.
    if (guard.shieldSeconds > 0) loss.hp = 0;
    guard.lastHpLoss = loss.hp;

    // The numbers over the rival stop at what it had left; those over the player show the whole blow.
    const PlayerModel& model = modelOf(side);
    // Subtracts truncated values, so the figure equals the change in whole points: 10.5 losing 0.6
    // shows 10 - 9 = 1. With 30 health and a loss of 40, the rival shows 30 and the player 40.
    const auto shown = [side](float before, float lost) {
        return truncateToInt(before) -
               truncateToInt(side == Side::Left ? before - lost : std::max(before - lost, 0.F));
    };
    const bool chippedByBoss = side == Side::Left && !online_;
    // Must come before wound, because the figures are worked out from the stats as they were
    // before the blow.
    showLoss(side, shown(model.hp, loss.hp),
             chippedByBoss ? truncateToInt(loss.defense) : shown(model.defense, loss.defense));
    wound(side, loss);
}

// Applies a loss and shows the new stats before testing for defeat. A tutorial player with 120
// health who loses 50 stops at 100. Defence has no such floor and can reach 0.
void PlayScreen::wound(Side side, fight::Loss loss, float fallSeconds) {
    float floor = 0;
    if (tutorial_ && side == Side::Left) floor = kTutorialPlayerFloor;
    if (tutorial_ && side == Side::Right && !tutorialFinished_) floor = kTutorialBossFloor;

    PlayerModel& model = modelOf(side);
    model.hp = std::max(model.hp - loss.hp, floor);
    model.defense = std::max(model.defense - loss.defense, 0.F);
    setInfo(side);
    checkDefeats(fallSeconds);
}

void PlayScreen::showLoss(Side side, int hp, int defense, float height) {
    const Vec2 feet = fighterOf(side)->position();
    // The health figure appears even when it is 0, but the defence figure needs a loss. It comes
    // 0.75 seconds later, so the two can be read one after the other.
    if (defense > 0)
        aniSubBoss(feet + Vec2{-25, height}, effects::Number::Defense, defense, kDefenseNumberDelay);
    aniSubBoss(feet + Vec2{25, height}, effects::Number::Hp, hp, 0);
}

void PlayScreen::aniFireArmor(const BrelvinPice* piece, float boltLife, int boltTag, float splashRepeat,
                              int splashTag) {
    // Taken out before the isOver test, so the list is spent even when nothing is dealt, and the
    // next bolt cannot count these specials again.
    const std::vector<Special> specials = std::exchange(move_.specials, {});
    if (isOver()) return;

    playSoundEffect(Sfx::Lightning);
    auto* bolt = makeStorm<StormEfxFireArmor>();
    bolt->initStorm(piece->home(), rivalFighter_, {0, 100}, kStrikeBolt);
    bolt->setLifeTime(boltLife);
    addEffect(bolt, {}, kZBolts, boltTag);
    splash(Side::Right, 2, splashRepeat, splashTag);
    rivalFighter_->runAction(
        act::sequence({act::delay(0.2F), act::rotateTo(0.2F, 10), act::rotateTo(0.2F, 0)}));

    if (isServerMatch()) {
        // In a server match the specials are just tallied in move_, and the rival's stats are left
        // alone here.
        for (const Special special : specials) {
            ++(special == Special::Bomb    ? move_.bombs
               : special == Special::Laser ? move_.lasers
                                           : move_.colourBombs);
        }
        return;
    }
    const fight::ArmourHit hit = fight::armourHit(specials, modelOf(Side::Right).defense);
    // A replay deals what was dealt, not the figure shown.
    recordEvent(PlayEvent::HitTaken, truncateToInt(hit.loss.hp), truncateToInt(hit.loss.defense));
    showLoss(Side::Right, hit.shownDamage, truncateToInt(hit.loss.defense));
    // Goes straight to wound, not through takeBlow, so the shield and lastHpLoss play no part in
    // this hit.
    wound(Side::Right, hit.loss);
}

void PlayScreen::aniSubBoss(Vec2 point, effects::Number kind, int value, float delay) {
    addEffect(effects::floatingNumber(kind, value, delay, &PlayScreen::onAniSubBoss), point, kZNumbers);
}

// Handed to both the floating numbers and the power-up icons as their callback, so they are taken
// off the screen without being tracked.
void PlayScreen::onAniSubBoss(Node* node) {
    node->removeFromParent();
}

void PlayScreen::checkPlus(bool moving) {
    if (const auto powerUp = streak_.claim(moving)) aniSubBoss(*powerUp);
}

// With final set, a power-up the streak has earned is paid out first; after the next line there
// would be nothing left to claim. With false, the streak is simply dropped.
void PlayScreen::resetPlus(bool final) {
    if (final) checkPlus(false);
    streak_ = {};
}

void PlayScreen::aniSubBoss(PowerUp powerUp) {
    constexpr std::array kTriggers{DropTrigger::Heal, DropTrigger::DefenseUp, DropTrigger::AttackUp};
    // Heal gives index 0, and the power-up numbered one higher gives 1, DefenseUp. PowerUp must
    // therefore keep its values consecutive and in the order of this table.
    releaseDrops(kTriggers[static_cast<int>(powerUp) - static_cast<int>(PowerUp::Heal)], kBoardCentre);
    if (isServerMatch()) {
        sendPowerUp(powerUp);
    } else {
        boost(Side::Left, powerUp);
        recordEvent(PlayEvent::PowerUp, static_cast<int>(powerUp));
    }
    addEffect(effects::powerUpIcon(powerUp, &PlayScreen::onAniSubBoss), kBoardCentre, kZNumbers);
}

void PlayScreen::boost(Side side, PowerUp powerUp) {
    // Works from base health but from the current attack, so an earlier attack boost feeds into
    // the next one.
    onIcrInfor(side, fight::boostOf(powerUp, modelOf(side).baseHp, modelOf(side).attack));
}

// Adds without an upper limit, so health may rise above its base value. The glow lights up on the
// half of the panel that belongs to the side.
void PlayScreen::onIcrInfor(Side side, const FighterStats& increase) {
    PlayerModel& model = modelOf(side);
    model.attack += increase.attack;
    model.hp += increase.hp;
    model.defense += increase.defense;
    setInfo(side);
    glowAtStats(side == Side::Left ? 190 : 530);
}

void PlayScreen::glowAtStats(float x) {
    addEffect(effects::paintedSparkle(0.6F, 60), {x, 1200 - TopPanel::kStatsY}, kZGlow);
}

void PlayScreen::setInfo(Side side) {
    topPanel_->showStats(side, modelOf(side));
}
