#pragma once

#include "ParserData/FighterLook.h"
#include "Play/Fighters/Strike.h"
#include "engine/scene/Sprite.h"

namespace engine {
class ParticleSystem;
}

/// A missile that flies to its target. Its fighter keeps it between flights.
class Bullet : public engine::Sprite {
public:
    /// An id that no bullet has gives one that flies unseen.
    static Bullet* create(int bulletId);
    void initBuller(int bulletId);

    bool isFree() const { return parent() == nullptr; }
    /// Prepares another flight.
    void reuse();
    void fireTo(Side side, const Strike& strike, const BulleetFireNode& part, engine::Node* target);
    /// One step of the flight; true once it has arrived.
    bool updateBullet(float dt);

    const Strike& strike() const { return strike_; }
    const BulleetFireNode& part() const { return *part_; }

    static engine::ParticleSystem* createParticle(engine::ColorF color);

private:
    BulletConfig config_;
    std::vector<engine::SpriteFrame> frames_;
    Strike strike_;
    const BulleetFireNode* part_ = nullptr;
    engine::Weak<engine::Node> target_;
    engine::Vec2 speed_;  // along each axis, towards the target
};

/// A sprite-sheet effect played on the fighter who is struck. The striker keeps it between plays.
class SkillHero : public engine::Sprite {
public:
    /// An id that no skill has gives one that shows nothing.
    static SkillHero* create(int skillId);
    void init(int skillId);

    bool isFree() const { return parent() == nullptr; }
    /// Plays once, then leaves its parent.
    void runskill();
    /// Has its picture decoded on another thread and sent to the driver, so that its first showing does not
    /// wait for either.
    void preparePicture();

private:
    float frameSeconds_ = 0;
    std::vector<engine::SpriteFrame> frames_;
};

/// Moves `from` towards `to` by at most `step`.
float approach(float from, float to, float step);
