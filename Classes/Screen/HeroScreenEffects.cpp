// What only looks good: the hero showing off, and the celebration of an upgrade.

#include "Base/MySprite.h"
#include "Base/Sound.h"
#include "Play/Fighters/BaseHero.h"
#include "Screen/HeroScreen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kShortestPreviewWait = 5;
constexpr float kLongestPreviewWait = 15;

constexpr int kSparkleCount = 5;
constexpr float kSparkleStagger = 0.01F;
constexpr float kEffectSeconds = 3;
constexpr float kChimeDelay = 0.8F;
constexpr int kBehindHeroZ = 0;
constexpr int kBeforeHeroZ = 20;
constexpr int kLightZ = 50;
constexpr ColorF kGold{0.9F, 0.62F, 0.2F, 1};
/// A hundred lights lie on top of each other; any brighter and they burn the hero out.
constexpr ColorF kFaintGold{0.045F, 0.03F, 0.012F, 1};

/// Null for a hero with nothing to show.
const char* previewAnimation(const UIHeroConfig& look) {
    for (const char* name : {"skill", "hit"}) {
        if (std::ranges::count(look.animations, name, &AnimationHero::name) > 0) return name;
    }
    return nullptr;
}

ParticleConfig glitter(Pic texture) {
    ParticleConfig config = ParticleConfig::sun();
    config.capacity = 100;
    config.duration = kEffectSeconds;
    config.texture = MySprite::getTexttureCacle(texture);
    return config;
}

ParticleSystem* makeSparkle() {
    ParticleConfig config = glitter(Pic::ParticleStar);
    config.speed = {50, 20};
    config.startSize.base = 30;
    config.life = {1.1F, 0.6F};
    config.emissionRate = 80;
    config.startColor = {kGold};
    return make<ParticleSystem>(config);
}

ParticleSystem* makeRisingLight() {
    ParticleConfig config = glitter(Pic::ParticleSoftLight);
    config.gravity = {0, 2000};
    config.angle = {90};
    config.speed = {150};
    config.life = {0.55F};
    config.startSize = {240};
    config.endSize = Varied<float>{320};
    config.startColor = {kFaintGold};
    config.removeWhenFinished = true;
    config.round = true;
    return make<ParticleSystem>(config);
}

/// All rise and fall together, and each swings from side to side faster than the one before.
Vec2 sparklePosition(std::size_t index, float seconds) {
    const auto i = static_cast<float>(index);
    const float phase = -2 * seconds;
    return Vec2{360, 785} + Vec2{std::sin(phase * (i + 1) + 1.05F * i), std::sin(phase)} * 160;
}

}  // namespace

void HeroScreen::showSkill() {
    const float wait = effectRandom().real(kShortestPreviewWait, kLongestPreviewWait);
    panel_.name->runAction(act::after(wait, [this] { playHeroSkillPreview(); }));
}

void HeroScreen::playHeroSkillPreview() {
    BaseHero* fighter = fighters_[shownHero_];
    const char* animation = previewAnimation(fighter->look());
    if (!animation) return;
    fighter->setAnimation(0, animation, false);
    fighter->addAnimation(0, "idle", true);
    showSkill();
}

void HeroScreen::fxupdate(Upgrade /*upgrade*/) {
    if (!isLive()) return;
    for (const Sparkle& old : std::exchange(sparkles_, {})) removeChild(old.particles);

    playSoundEffect(Sfx::UpgradeEffect);
    panel_.level->runAction(act::after(kChimeDelay, [] { playSoundEffect(Sfx::UpgradeDone); }));

    for (int i = 0; i < kSparkleCount; ++i) {
        // It emits while still hidden, so it has to wait where it will appear.
        auto* sparkle = add(makeSparkle(), sparklePosition(i, 0), i % 2 == 0 ? kBehindHeroZ : kBeforeHeroZ);
        sparkle->setVisible(false);
        sparkles_.push_back({sparkle, -kSparkleStagger * static_cast<float>(i)});
    }
    add(makeRisingLight(), {360, 630}, kLightZ);
}

void HeroScreen::moveSparkles(float dt) {
    for (std::size_t i = 0; i < sparkles_.size(); ++i) {
        auto& [particles, seconds] = sparkles_[i];
        seconds += dt;
        if (seconds < 0 || !particles->active()) continue;
        particles->setVisible(true);
        particles->setPosition(sparklePosition(i, seconds));
    }
}
