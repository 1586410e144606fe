#pragma once

#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter and its particles, drawn in one batch. It emits from the moment it is in the running scene.
/// The node's opacity fades the particles; their colours come from the settings alone.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleConfig config);

    /// Changes apply to the particles still to come.
    ParticleConfig& config() { return config_; }
    /// Whether it still emits.
    bool active() const { return active_; }
    void stopEmitting() { active_ = false; }
    /// Drops the particles in the air and emits afresh.
    void restart();
    std::size_t particleCount() const { return particles_.size(); }

protected:
    void update(float dt) override;
    void draw(Renderer& renderer, const Pen& pen) override;

private:
    struct Particle {
        float age = 0;
        float life = 0;
        Vec2 birthplace;  // of the emitter, in the space that the particle stays in
        bool dressed = false;
    };
    /// How a particle looks and moves. Worked out only when it is drawn, so that unseen emitters cost little.
    struct Look {
        float movedUntil = 0;
        Vec2 offset;
        Vec2 velocity;
        float radial = 0;
        float tangential = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        ColorF startColor;
        ColorF endColor;
    };

    void age(float dt);
    void emit(float dt);
    Look drawLook() const;
    void move(Look& look, float age) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    std::vector<Look> looks_;  // parallel to the particles, once any has been drawn
    float elapsed_ = 0;
    float owed_ = 0;  // the part of a particle that earlier frames did not get to emit
    bool active_ = true;
};

}  // namespace engine
