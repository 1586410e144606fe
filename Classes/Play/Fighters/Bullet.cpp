/*
 * Implements the two sprites that a fighter keeps in its pools: a bullet that homes in on a
 * target, and an effect that plays once and removes itself. Both look up their configuration by id
 * and cut their frames from a sheet when created. A bullet must be positioned before fireTo sets
 * its speed, and then updateBullet is called until it returns true. Leaving the parent is what
 * makes either sprite free for another use.
 */
#include "Play/Fighters/Bullet.h"

#include <algorithm>

#include "Base/MySprite.h"
#include "Model/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr float kBulletSpeed = 750;
constexpr float kHitDistance = 30;
constexpr Vec2 kChest{0, 110};

// Answers a copy, and a default configuration for an unknown id, so callers need no null check.
template <class Config>
Config configOf(const std::vector<Config>& configs, int id) {
    const auto found = std::ranges::find(configs, id, &Config::id);
    return found != configs.end() ? *found : Config();
}

// Cuts row by row and stops at the frame count, since the last row may be partly filled: with 4
// columns, 3 rows and 10 frames, the third row gives two.
std::vector<SpriteFrame> cutFrames(Pic picture, const SheetLayout& sheet) {
    std::vector<SpriteFrame> frames;
    for (int row = 0; row < sheet.rows && std::ssize(frames) < sheet.frames; ++row) {
        for (int column = 0; column < sheet.columns && std::ssize(frames) < sheet.frames; ++column) {
            frames.push_back(MySprite::createSpriteFrame(
                picture,
                {column * sheet.frameWidth, row * sheet.frameHeight, sheet.frameWidth, sheet.frameHeight}));
        }
    }
    return frames;
}

}  // namespace

// The clamp prevents overshooting: from 150 to 440 with step 10 gives 160, and from 435 it gives
// 440. The step must not be negative.
float approach(float from, float to, float step) {
    return from + std::clamp(to - from, -step, step);
}

Bullet* Bullet::create(int bulletId) {
    auto* bullet = make<Bullet>();
    bullet->initBuller(bulletId);
    return bullet;
}

void Bullet::initBuller(int bulletId) {
    config_ = configOf(GameManager::Instance()->bullets(), bulletId);
    frames_ = cutFrames(config_.picture, config_.sheet);
    setFrame(frames_.empty() ? SpriteFrame::whole(MySprite::getTexttureCacle(config_.picture))
                             : frames_.front());
    setScale(config_.scale);
    reuse();
}

// Replaces the whole trail, so that no particles of an earlier flight are carried into the next.
void Bullet::reuse() {
    if (!config_.trail) return;
    removeAllChildren();
    const BulletTrail& look = *config_.trail;
    ParticleSystem* trail = createParticle({look.red / 255, look.green / 255, look.blue / 255, 1});
    trail->config().texture = MySprite::getTexttureCacle(look.texture);
    add(trail, size().centre());
}

ParticleSystem* Bullet::createParticle(ColorF color) {
    ParticleConfig config = ParticleConfig::galaxy();
    config.capacity = 150;
    config.speed = {90, 30};
    config.radialAcceleration = {-100};
    config.tangentialAcceleration = {90};
    config.angle = {85, 90};
    config.life = {1.5F, 0.6F};
    config.startSize = {80, 2};
    config.startColor.base = color;
    return make<ParticleSystem>(config);
}

// Keeps the address of part, which therefore has to outlive the flight. The speed is stored
// without sign, as approach finds the direction itself. An offset of 240 across and 40 up gives
// about 740 and 123.
void Bullet::fireTo(Side side, const Strike& strike, const BulleetFireNode& part, Node* target) {
    strike_ = strike;
    part_ = &part;
    target_ = target;
    const Vec2 velocity = (target->position() + kChest - position()).normalized() * kBulletSpeed;
    // A shot straight up or down must still reach a target that moves aside.
    speed_ = {std::max(std::abs(velocity.x), kBulletSpeed / 10), std::abs(velocity.y)};
    setFlippedX(side == Side::Right);
    if (!frames_.empty()) runAction(act::forever(act::animate(frames_, config_.sheet.secondsPerFrame)));
}

bool Bullet::updateBullet(float dt) {
    // A vanished target counts as arrival, so that the fighter takes the bullet back instead of
    // flying it for ever.
    if (!target_) return true;
    const Vec2 aim = target_->position() + kChest;
    setPosition({approach(x(), aim.x, speed_.x * dt), approach(y(), aim.y, speed_.y * dt)});
    // Only the horizontal distance decides; the aim is read anew in each call, so a moving target
    // is followed.
    return std::abs(x() - aim.x) <= kHitDistance;
}

SkillHero* SkillHero::create(int skillId) {
    auto* skill = make<SkillHero>();
    skill->init(skillId);
    return skill;
}

void SkillHero::init(int skillId) {
    const SkillHeroConfig config = configOf(GameManager::Instance()->skills(), skillId);
    frames_ = cutFrames(config.picture, config.sheet);
    frameSeconds_ = config.sheet.secondsPerFrame;
    setScale(config.scale);
}

void SkillHero::preparePicture() {
    // One frame is enough, because all of them are cut from the same picture.
    if (!frames_.empty() && frames_.front().texture) textures().uploadSoon(frames_.front().texture);
}

void SkillHero::runskill() {
    // Replaces the last frame of the previous play at once, before the animation takes its first
    // step.
    if (!frames_.empty()) setFrame(frames_.front());
    runAction(act::sequence({act::animate(frames_, frameSeconds_), act::removeSelf()}));
}
