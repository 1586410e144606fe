/*
 * Drives a fighter through one strike: fire stores the strike and its target, and runfireNode
 * starts the steps of the chosen attack in turn. A run step lasts until onUpdate brings the
 * fighter near its target; other steps are finished by the skeleton's callbacks, or at once when
 * no end callback can be expected. nextStep_ is the index after the current step, and together
 * with busy_ it decides whether a callback still belongs to the strike. Bullets can outlive the
 * sequence: they stay in flying_, are moved by onUpdate and report their hits on arrival.
 */
#include "Play/Fighters/BaseHero.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr char kIdle[] = "idle";
constexpr char kRun[] = "run";
/// In place of an event's name: when the step starts.
constexpr char kAtStepStart[] = "0";
constexpr int kHitsAtStart = 0;
// Compared with the statusSubBlood of a bullet or skill, whereas kHitsAtStart is compared with
// that of the step itself.
constexpr int kPartHits = 1;

constexpr Vec2 kLeftHome{150, 830};
constexpr Vec2 kRightHome{570, 830};
constexpr float kRunSpeed = 650;
constexpr float kWalkSpeed = 900;
constexpr float kStrikingDistance = 130;
// Less than the striking distance, so a runner who stops this far short is still on its own side
// of the target.
constexpr float kArrivedWithin = 20;
constexpr float kHomeWithin = 2;

constexpr int kZSkill = 11;
constexpr int kZBullet = 25;

// A sprite without a parent counts as free. The pool's Ref keeps it alive while it is off the
// scene, and the pool grows only when all its sprites are in use.
template <class Sprite, class Part>
Sprite* freeOrNew(std::vector<Ref<Sprite>>& pool, const Part& part) {
    const auto found = std::ranges::find_if(pool, [](const Sprite* sprite) { return sprite->isFree(); });
    return found != pool.end() ? found->get()
                               : pool.emplace_back(Sprite::create(part.config ? part.config->id : -1)).get();
}

}  // namespace

void BaseHero::init(Side side, bool isBoss) {
    side_ = side;
    listeners() = {onStartAni,
                   onInterupt,
                   [this](const TrackEntry& entry) { onEndAni(entry); },
                   onDispose,
                   onCompleteAni,
                   [this](const TrackEntry& entry, const std::string& event) { onEventAni(entry, event); }};
    initHero();
    home_ = (side == Side::Left ? kLeftHome : kRightHome) + Vec2{0, look_.offsetY};
    // Needs home_, which the line above has just set, because it places the fighter there.
    reset4replay();

    // Heroes are drawn facing right and bosses left, unless their look says otherwise.
    const bool drawnFacingRight = isBoss == look_.flip;
    // A hero without flip is drawn facing right, so it is mirrored on the right side only; a boss
    // without flip is mirrored on the left side only.
    if (drawnFacingRight != (side == Side::Left)) setScaleX(-1);
}

void BaseHero::prepareStrikes() {
    for (const auto* list : {&look_.normalAttack, &look_.specialAttack}) {
        for (const FireNode& step : *list) {
            // The sprite gets no parent here, so it stays free and the first launch of this part
            // takes it.
            if (step.bullet) getbulletWithAni(*step.bullet);
            if (step.bullet && step.bullet->skill) getSkillWithAni(*step.bullet->skill);
            if (step.skill) getSkillWithAni(*step.skill);
        }
    }
    // Most battles never see a special attack, whose sheets are large: they wait until it is fired, which
    // is long enough before the first of them shows.
    sendPictures(look_.normalAttack);
}

// Looks only at sprites already in the pools and creates none, so for a part that was never
// prepared or used it does nothing.
void BaseHero::sendPictures(const std::vector<FireNode>& steps) const {
    const auto firstOf = [](const auto& pools, const auto& part) {
        const auto found = pools.find(&part);
        return found != pools.end() && !found->second.empty() ? found->second.front().get() : nullptr;
    };
    for (const FireNode& step : steps) {
        if (const Bullet* bullet = step.bullet ? firstOf(bullets_, *step.bullet) : nullptr) {
            if (Texture* picture = bullet->frame().texture) textures().uploadSoon(picture);
        }
        for (const auto* part : {step.bullet ? &step.bullet->skill : nullptr, &step.skill}) {
            if (SkillHero* skill = part && *part ? firstOf(skills_, **part) : nullptr)
                skill->preparePicture();
        }
    }
}

// busy_ is cleared before the idle animation starts, so that an end callback of the interrupted
// animation finds no current step and cannot carry the old strike on.
void BaseHero::reset4replay() {
    busy_ = false;
    state_ = State::Idle;
    for (Bullet* bullet : std::exchange(flying_, {})) bullet->removeFromParent();
    setPosition(home_);
    setAnimation(0, kIdle, true);
}

// Bullets move first and in every state, since they may still be flying after their fighter has
// gone idle.
void BaseHero::onUpdate(float dt) {
    updateBullets(dt);
    // While the target is running too, the stopping point has to follow it.
    if (target_ && target_->state_ == State::Running) updatemoveto(target_->position());

    if (state_ == State::Running) {
        setX(approach(x(), runTarget_.x, kRunSpeed * dt));
        if (std::abs(x() - runTarget_.x) > kArrivedWithin) return;
        state_ = State::Attacking;
        runfireNode();
    } else if (state_ == State::WalkingHome) {
        setX(approach(x(), home_.x, kWalkSpeed * dt));
        if (std::abs(x() - home_.x) > kHomeWithin) return;
        // The walk changes only x; this removes the last two units of error and restores y as
        // well.
        setPosition(home_);
        state_ = State::Idle;
    }
}

// Stops short of the point on the fighter's own side. For a left fighter and a target at x 570 the
// run target is 440, and with the arrival tolerance the run ends from x 420 on.
void BaseHero::moveto(Vec2 point) {
    runTarget_ = point - Vec2{kStrikingDistance * facingOf(side_), 0};
    caculatateDirMove();
}

void BaseHero::caculatateDirMove() {
    direction_ = {runTarget_.x < x() ? -1 : 1, runTarget_.y < y() ? -1 : 1};
}

// A special strike falls back to the normal attack when the look has no special steps.
const std::vector<FireNode>& BaseHero::attackList() const {
    return strike_.kind != 0 && !look_.specialAttack.empty() ? look_.specialAttack : look_.normalAttack;
}

// nextStep_ already points past the running step, hence the minus one; zero means that no step has
// fully started.
const FireNode* BaseHero::currentStep() const {
    return busy_ && nextStep_ > 0 ? &attackList()[nextStep_ - 1] : nullptr;
}

void BaseHero::fire(const Strike& strike, BaseHero* target) {
    strike_ = strike;
    target_ = target;
    busy_ = true;
    nextStep_ = 0;
    state_ = State::StrikeStarted;
    sendPictures(attackList());
    // A fighter whose look did not load still deals its blow.
    if (attackList().empty()) report(FireReport::Hit, strike_);
    runfireNode();
}

// Besides fire, it is called on arrival after a run and from finishStep. With no step left, or
// with the target gone, it sends the fighter home and closes the sequence.
void BaseHero::runfireNode() {
    if (nextStep_ >= attackList().size() || !target_) {
        setAnimation(0, kIdle, true);
        state_ = State::WalkingHome;
        return endSequence();
    }
    const FireNode& step = attackList()[nextStep_];
    const bool runs = step.animation == kRun;

    // Starting the animation ends the one before, which is no longer any step's business.
    const std::size_t index = std::exchange(nextStep_, 0);
    const bool plays = setAnimation(0, step.animation, runs);
    // From here on currentStep answers the new step. Until now the zero made it null, so the end
    // of the old animation could not finish a step by mistake.
    nextStep_ = index + 1;

    if (runs) {
        moveto(target_->position());
        state_ = State::Running;
    }
    if (step.statusSubBlood == kHitsAtStart) report(FireReport::Hit, strike_);
    if (step.bullet && step.bullet->event == kAtStepStart) launchBullet(*step.bullet);
    if (step.skill && step.skill->event == kAtStepStart) {
        playSkill(*step.skill, kZSkill);
        if (step.skill->statusSubBlood == kPartHits) report(FireReport::Hit, strike_);
    }
    // A run loops and has nothing queued behind it; onUpdate starts the next step on arrival, even
    // if the run animation could not be played.
    if (runs) return;

    // An animation reports its end only when another follows it.
    if (plays && addAnimation(0, kIdle, true)) return;
    // No end callback can be counted on here, so the blow and the end are reported directly;
    // otherwise busy_ would stay set.
    report(FireReport::Hit, strike_);
    state_ = State::WalkingHome;
    endSequence();
}

void BaseHero::onStartAni(const TrackEntry& entry) {
    log("hero: onStartAni %s", entry.name().c_str());
}

void BaseHero::onInterupt(const TrackEntry& entry) {
    log("hero: onInterupt %s", entry.name().c_str());
}

void BaseHero::onDispose(const TrackEntry& entry) {
    log("hero: onDispose %s", entry.name().c_str());
}

void BaseHero::onEndAni(const TrackEntry& entry) {
    log("hero: onEndAni %s", entry.name().c_str());
    const FireNode* step = currentStep();
    // The name check ignores the end of other animations, such as the idle that was queued behind
    // an earlier step.
    if (step && step->animation == entry.name()) finishStep(*step);
}

void BaseHero::finishStep(const FireNode& step) {
    if (step.bullet && step.bullet->event == kAtAnimationEnd) launchBullet(*step.bullet);
    if (step.skill && step.skill->event == kAtAnimationEnd) playSkill(*step.skill, kZSkill);
    if (step.statusSubBlood == FireNode::kHitsAtEnd) report(FireReport::Hit, strike_);

    // Any value but -1 sends the fighter home and ends the sequence, even if the list has further
    // steps.
    const bool returns = step.returnPos != -1;
    if (!returns && nextStep_ < attackList().size()) return runfireNode();
    if (returns) state_ = State::WalkingHome;
    endSequence();
}

void BaseHero::onEventAni(const TrackEntry& entry, const std::string& event) {
    log("hero: onEventAni %s", entry.name().c_str());
    const FireNode* step = currentStep();
    if (!step) return;
    if (step->bullet && step->bullet->event == event) {
        // The turn passes while the bullet is still in the air.
        launchBullet(*step->bullet);
        // This clears busy_, so the end of the animation will find no current step; the pointer
        // held here still refers to the look's own data and remains usable below.
        endSequence();
    }
    // The bullet above may be released by an event of any animation, but the skill and the hit
    // need the step's own.
    if (step->animation != entry.name()) return;
    if (step->skill && step->skill->event == event) playSkill(*step->skill, kZSkill);
    if (step->statusSubBlood == FireNode::kHitsAtEvent && step->event == event)
        report(FireReport::Hit, strike_);
}

void BaseHero::endSequence() {
    // The flag drops before the report, so the end is told once per strike and the callback may
    // fire again at once.
    if (std::exchange(busy_, false)) report(FireReport::SequenceOver, {});
}

void BaseHero::report(FireReport what, const Strike& strike) const {
    if (fireCallback_) fireCallback_(what, strike);
}

void BaseHero::launchBullet(const BulleetFireNode& part) {
    if (!parent() || !target_) return;
    // The position is set here, before fireTo, which derives the speed from it.
    Bullet* bullet = getbulletWithAni(part);
    bullet->reuse();
    parent()->addChild(bullet, kZBullet);
    bullet->fireTo(side_, strike_, part, target_);
    flying_.push_back(bullet);
}

void BaseHero::updateBullets(float dt) {
    // Walks a copy, because arrivals are erased from flying_ inside the loop and the callback may
    // launch more bullets.
    for (Bullet* bullet : std::vector(flying_)) {
        if (!bullet->updateBullet(dt)) continue;
        std::erase(flying_, bullet);
        bullet->removeFromParent();

        const BulleetFireNode& part = bullet->part();
        // Copied because the bullet is free again: a callback that fires could reuse it and
        // overwrite its strike before the second report.
        const Strike strike = bullet->strike();
        if (part.skill) playSkill(*part.skill, kZBullet);
        if (part.skill && part.skill->statusSubBlood == kPartHits) report(FireReport::BulletHit, strike);
        if (part.statusSubBlood == kPartHits) report(FireReport::BulletHit, strike);
    }
}

void BaseHero::playSkill(const SkillFireNode& part, int z) {
    if (!target_) return;
    SkillHero* skill = getSkillWithAni(part);
    // The effect becomes a child of the target, so its offset is measured from the target and it
    // moves along with it.
    target_->addChild(skill, z);
    skill->runskill();
}

Bullet* BaseHero::getbulletWithAni(const BulleetFireNode& part) {
    Bullet* bullet = freeOrNew(bullets_[&part], part);
    // Only x is mirrored by side: an offset of 40 puts the bullet 40 to the right of a left
    // fighter and 40 to the left of a right one.
    bullet->setPosition(position() + Vec2{static_cast<float>(part.x) * facingOf(side_), part.y});
    return bullet;
}

SkillHero* BaseHero::getSkillWithAni(const SkillFireNode& part) {
    SkillHero* skill = freeOrNew(skills_[&part], part);
    skill->setPosition({part.x, part.y});
    return skill;
}
