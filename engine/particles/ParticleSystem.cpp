/*
 * Particles live in two parallel arrays: a small record of age, life and birthplace that `update`
 * keeps, and a fuller look that `draw` fills in when it first meets the particle. Each update ages
 * before it emits, so the room of the dead is free for newcomers in the same frame. Movement waits
 * for `draw`, which brings each look up to its particle's age. Once emission has stopped and the
 * last particle is gone, the node gives up its updates until `restart`.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Base 10 with spread 2 gives something from 8 to 12. A spread of zero still takes a number from
// the shared generator.
float pick(Varied<float> value) {
    return value.base + value.spread * effectRandom().real(-1, 1);
}

// Each channel varies by itself, so a spread can shift the hue as well as the brightness. The
// clamp holds base 1 with spread 0.5 to at most 1.
ColorF pick(const Varied<ColorF>& color) {
    const auto channel = [&](float ColorF::*part) {
        return std::clamp(pick(Varied<float>{color.base.*part, color.spread.*part}), 0.F, 1.F);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

// The dot is drawn once and then found in the cache by its key. Light falls off with the square of
// the nearness to the middle: halfway out it is 0.5 × 0.5 = 0.25, and at the rim it is zero.
Texture* softDot() {
    constexpr const char* kKey = "engine:soft dot";
    constexpr int kSide = 32;
    if (Texture* texture = textures().find(kKey)) return texture;
    Image dot = Image::filled(kSide, kSide);
    // The middle is 15.5, between the four central pixels, which keeps the dot symmetrical.
    const Vec2 middle{(kSide - 1) / 2.F, (kSide - 1) / 2.F};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float inward = std::max(0.F, 1 - distance({x, y}, middle) / middle.x);
            const float light = inward * inward;
            // The same value in all four channels is white already multiplied by its alpha.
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
    // Both arrays go together, since `age` takes looks that are not empty to match the particles
    // by index.
    particles_.clear();
    looks_.clear();
    elapsed_ = owed_ = 0;
    active_ = true;
    // `update` may have unscheduled itself when the last run ended.
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    age(dt);
    if (active_) emit(dt);
    if (active_ || !particles_.empty()) return;
    unscheduleUpdate();
    // Leaving the parent is the last step, so no member is touched after it.
    if (config_.removeWhenFinished) removeFromParent();
}

// Closes the gaps in place and keeps the order of birth, in which `draw` paints.
void ParticleSystem::age(float dt) {
    // Particles emitted since the last draw have no look yet, so blank ones are added before the
    // copying below. Looks left over beyond `kept` do no harm: a newcomer is not dressed, so
    // `draw` replaces whatever lies in its slot.
    if (!looks_.empty()) looks_.resize(particles_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        particles_[i].age += dt;
        // Reaching its life ends a particle, which keeps age / life below 1 in `draw`.
        if (particles_[i].age >= particles_[i].life) continue;
        particles_[kept] = particles_[i];
        if (!looks_.empty()) looks_[kept] = looks_[i];
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::emit(float dt) {
    const auto capacity = static_cast<float>(config_.capacity);
    // Capacity 100 and a life of 2 s give 50 a second. The larger of life and `dt` keeps a life of
    // zero from dividing by zero: such an emitter fills up once a frame.
    const float rate = config_.emissionRate.value_or(capacity / std::max(config_.life.base, dt));
    const float room = capacity - static_cast<float>(particles_.size());
    // Fractions carry over: 50 a second at 1/60 s adds 0.83, then 1.67 is owed, one particle is
    // born and 0.67 stays. The cap at the free room stops a debt from piling up while the emitter
    // is full.
    if (dt > 0) owed_ = std::min(owed_ + rate * dt, room);
    if (owed_ >= 1) {
        // Worked out only when something is born, and shared by all the births of this frame.
        const Vec2 birthplace = config_.space == ParticleSpace::Free ? toWorld({0, 0}) : position();
        for (; owed_ >= 1; owed_ -= 1)
            particles_.push_back({.life = pick(config_.life), .birthplace = birthplace});
    }
    elapsed_ += dt;
    // Tested after emitting, so a duration of zero still gets one frame of births. A negative
    // duration never ends.
    if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
}

ParticleSystem::Look ParticleSystem::drawLook() const {
    const Varied<Vec2>& source = config_.source;
    const float angle = toRadians(pick(config_.angle));
    // A size below zero would mirror the picture, so it stops at zero.
    const float startSize = std::max(0.F, pick(config_.startSize));
    // The initialisers run in the order written, so moving one changes which random number each
    // setting gets. An unset end size repeats the drawn start size and takes no number.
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

// Catches a look up with its particle, however long it went undrawn. From 0 to an age of 0.12 it
// takes steps of 0.05, 0.05 and 0.02, as one long step would cut across a curved path.
void ParticleSystem::move(Look& look, float age) const {
    constexpr float kLongestStep = 0.05F;
    while (look.movedUntil < age) {
        const float until = std::min(age, look.movedUntil + kLongestStep);
        // Stores the new time and takes the old one from it, which leaves the length of this step.
        const float dt = until - std::exchange(look.movedUntil, until);
        const Vec2 outward = look.offset.normalized();
        // The tangential pull is the outward direction turned a quarter anticlockwise: (1, 0)
        // becomes (0, 1). Both directions change along the path, hence the new `outward` at each
        // step.
        look.velocity +=
            (config_.gravity + outward * look.radial + Vec2{-outward.y, outward.x} * look.tangential) * dt;
        look.offset += look.velocity * dt;
    }
}

namespace {

/// Draws a particle over the unit box about its place, or only the octagon around the disc within it.
void drawParticle(Renderer& renderer, const Pen& pen, Texture* texture, bool round) {
    if (!round) return renderer.drawRect(pen, texture, {0, 0, 1, 1}, {-0.5, -0.5, 1, 1});
    if (pen.tint.a == 0) return;
    // Half the box, and a little more than the disc that a picture of 64 pixels draws within it.
    constexpr float kApothem = 0.49F;
    // Half the length of a side: 0.49 × tan 22.5° is about 0.203.
    const float side = kApothem * std::tan(std::numbers::pi_v<float> / 8);
    constexpr int kCorners = 8;
    // Anticlockwise from the lower end of the right side. The quads below pick their corners by
    // this order.
    const std::array<Vec2, kCorners> corners = {{{kApothem, -side},
                                                 {kApothem, side},
                                                 {side, kApothem},
                                                 {-side, kApothem},
                                                 {-kApothem, side},
                                                 {-kApothem, -side},
                                                 {-side, -kApothem},
                                                 {side, -kApothem}}};
    const Color color = pen.vertexColor();
    const auto vertex = [&](int corner) {
        const Vec2 p = corners[corner];
        // The picture's rows run downwards while y runs up, so v is flipped: y = -0.203 reads at v
        // = 0.703.
        return Vertex{pen.transform.apply(p), {p.x + 0.5F, 0.5F - p.y}, color};
    };
    // Three quads that tile the octagon: a band across its middle between two caps.
    renderer.drawQuad(texture, {vertex(0), vertex(1), vertex(2), vertex(3)});
    renderer.drawQuad(texture, {vertex(0), vertex(3), vertex(4), vertex(7)});
    renderer.drawQuad(texture, {vertex(7), vertex(4), vertex(5), vertex(6)});
}

/// Added light that falls on one place adds up, so particles that lie exactly on one another, as those born
/// together from one point do, are drawn as one quad of their summed light: the same picture for a fraction
/// of the fill.
class LightStack {
public:
    // One place is pending at a time, so only neighbours in the drawing order are merged.
    LightStack(Renderer& renderer, Texture* texture, bool round)
        : renderer_(renderer), texture_(texture), round_(round) {}
    // The last sum is still pending when the drawing ends.
    ~LightStack() { flush(); }

    void add(const Affine& place, Color tint) {
        const Color light = Pen{{}, tint, Blend::Additive}.vertexColor();
        if (light.r == 0 && light.g == 0 && light.b == 0) return;
        // Past 255 the sum would not fit its byte, and capping it would darken the picture: two
        // lights of 150 under a half-bright texel give 150 together, a capped 255 only about 128.
        const auto fits = [&](int sum, std::uint8_t more) { return sum + more <= 255; };
        // `place_` counts only while something is pending. The match is bit for bit, and a near
        // miss costs just one more quad.
        if (count_ > 0 && std::memcmp(&place, &place_, sizeof(Affine)) == 0 && fits(r_, light.r) &&
            fits(g_, light.g) && fits(b_, light.b)) {
            r_ += light.r;
            g_ += light.g;
            b_ += light.b;
            ++count_;
            return;
        }
        flush();
        place_ = place;
        r_ = light.r;
        g_ = light.g;
        b_ = light.b;
        count_ = 1;
    }

private:
    void flush() {
        if (count_ == 0) return;
        const auto byte = [](int channel) { return static_cast<std::uint8_t>(channel); };
        // Opaque in the tint and premultiplied already, so that the vertex gets the sum as it stands.
        drawParticle(renderer_, {place_, {byte(r_), byte(g_), byte(b_), 255}, Blend::Additive}, texture_,
                     round_);
        count_ = 0;
    }

    Renderer& renderer_;
    Texture* texture_;
    bool round_;
    Affine place_;
    int r_ = 0;
    int g_ = 0;
    int b_ = 0;
    int count_ = 0;
};

}  // namespace

void ParticleSystem::draw(Renderer& renderer, const Pen& pen) {
    Texture* texture = config_.texture ? config_.texture.get() : softDot();
    // Undoes the node's present transform for a birthplace kept outside it. An unscaled, unturned
    // emitter that moved from 100 to 130 gets an origin of -30, which `place` brings back to 100.
    const Affine fromBirthSpace =
        (config_.space == ParticleSpace::Free ? pen.transform : toParent()).inverse();
    std::optional<LightStack> lights;
    if (config_.blend == Blend::Additive) lights.emplace(renderer, texture, config_.round);
    looks_.resize(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        Look& look = looks_[i];
        // Skipped before the division below; the next ageing removes it.
        if (particle.life <= 0) continue;
        if (!std::exchange(particle.dressed, true)) look = drawLook();
        move(look, particle.age);

        const float t = particle.age / particle.life;
        const float size = lerp(look.startSize, look.endSize, t);
        const Vec2 origin =
            config_.space == ParticleSpace::Grouped ? Vec2() : fromBirthSpace.apply(particle.birthplace);
        const Affine place = pen.transform * Affine::of(origin + look.offset,
                                                        lerp(look.startSpin, look.endSpin, t), {size, size});
        const Color tint =
            lerp(look.startColor, look.endColor, t).toColor() * colors::kWhite.withAlpha(pen.tint.a);
        if (lights) {
            lights->add(place, tint);
        } else {
            drawParticle(renderer, {place, tint, config_.blend}, texture, config_.round);
        }
    }
}

}  // namespace engine
