#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

float pick(Varied<float> value) {
    return value.base + value.spread * effectRandom().real(-1, 1);
}

ColorF pick(const Varied<ColorF>& color) {
    const auto channel = [&](float ColorF::*part) {
        return std::clamp(pick(Varied<float>{color.base.*part, color.spread.*part}), 0.F, 1.F);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

Texture* softDot() {
    constexpr const char* kKey = "engine:soft dot";
    constexpr int kSide = 32;
    if (Texture* texture = textures().find(kKey)) return texture;
    Image dot = Image::filled(kSide, kSide);
    const Vec2 middle{(kSide - 1) / 2.F, (kSide - 1) / 2.F};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float inward = std::max(0.F, 1 - distance({x, y}, middle) / middle.x);
            const float light = inward * inward;
            dot.at(x, y) = ColorF{light, light, light, light}.toColor();
        }
    }
    return textures().add(kKey, std::move(dot));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig config) : config_(std::move(config)) {
    scheduleUpdate();
}

void ParticleSystem::restart() {
    particles_.clear();
    looks_.clear();
    elapsed_ = owed_ = 0;
    active_ = true;
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    age(dt);
    if (active_) emit(dt);
    if (active_ || !particles_.empty()) return;
    unscheduleUpdate();
    if (config_.removeWhenFinished) removeFromParent();
}

void ParticleSystem::age(float dt) {
    if (!looks_.empty()) looks_.resize(particles_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        particles_[i].age += dt;
        if (particles_[i].age >= particles_[i].life) continue;
        particles_[kept] = particles_[i];
        if (!looks_.empty()) looks_[kept] = looks_[i];
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::emit(float dt) {
    const auto capacity = static_cast<float>(config_.capacity);
    const float rate = config_.emissionRate.value_or(capacity / std::max(config_.life.base, dt));
    const float room = capacity - static_cast<float>(particles_.size());
    if (dt > 0) owed_ = std::min(owed_ + rate * dt, room);
    if (owed_ >= 1) {
        const Vec2 birthplace = config_.space == ParticleSpace::Free ? toWorld({0, 0}) : position();
        for (; owed_ >= 1; owed_ -= 1)
            particles_.push_back({.life = pick(config_.life), .birthplace = birthplace});
    }
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
}

ParticleSystem::Look ParticleSystem::drawLook() const {
    const Varied<Vec2>& source = config_.source;
    const float angle = toRadians(pick(config_.angle));
    const float startSize = std::max(0.F, pick(config_.startSize));
    return {
        .offset = source.base + Vec2{source.spread.x * effectRandom().real(-1, 1),
                                     source.spread.y * effectRandom().real(-1, 1)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(config_.speed),
        .radial = pick(config_.radialAcceleration),
        .tangential = pick(config_.tangentialAcceleration),
        .startSize = startSize,
        .endSize = config_.endSize ? std::max(0.F, pick(*config_.endSize)) : startSize,
        .startSpin = pick(config_.startSpin),
        .endSpin = pick(config_.endSpin),
        .startColor = pick(config_.startColor),
        .endColor = pick(config_.endColor),
    };
}

void ParticleSystem::move(Look& look, float age) const {
    constexpr float kLongestStep = 0.05F;
    while (look.movedUntil < age) {
        const float until = std::min(age, look.movedUntil + kLongestStep);
        const float dt = until - std::exchange(look.movedUntil, until);
        const Vec2 outward = look.offset.normalized();
        look.velocity +=
            (config_.gravity + outward * look.radial + Vec2{-outward.y, outward.x} * look.tangential) * dt;
        look.offset += look.velocity * dt;
    }
}

void ParticleSystem::draw(Renderer& renderer, const Pen& pen) {
    Texture* texture = config_.texture ? config_.texture.get() : softDot();
    const Affine fromBirthSpace =
        (config_.space == ParticleSpace::Free ? pen.transform : toParent()).inverse();
    looks_.resize(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        Look& look = looks_[i];
        if (particle.life <= 0) continue;
        if (!std::exchange(particle.dressed, true)) look = drawLook();
        move(look, particle.age);

        const float t = particle.age / particle.life;
        const float size = lerp(look.startSize, look.endSize, t);
        const Vec2 origin =
            config_.space == ParticleSpace::Grouped ? Vec2() : fromBirthSpace.apply(particle.birthplace);
        const Affine place =
            Affine::of(origin + look.offset, lerp(look.startSpin, look.endSpin, t), {size, size});
        const Color tint =
            lerp(look.startColor, look.endColor, t).toColor() * colors::kWhite.withAlpha(pen.tint.a);
        renderer.drawRect({pen.transform * place, tint, config_.blend}, texture, {0, 0, 1, 1},
                          {-0.5, -0.5, 1, 1});
    }
}

}  // namespace engine
