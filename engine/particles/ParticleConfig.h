#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {

/// A value that each particle draws afresh from `base` ± `spread`.
template <class T>
struct Varied {
    T base{};
    T spread{};
};

/// What the particles already in the air do when their emitter moves.
enum class ParticleSpace {
    Free,      ///< they stay where they are on the screen
    Relative,  ///< they stay where they are in the emitter's parent
    Grouped,   ///< they move with the emitter
};

constexpr float kEndless = -1;

/// An emitter's settings. Lengths in pixels, times in seconds; `angle` counts anticlockwise from the x axis.
struct ParticleConfig {
    int capacity = 100;
    float duration = kEndless;
    /// Particles a second. Unset, it is what keeps the emitter just full.
    std::optional<float> emissionRate;
    ParticleSpace space = ParticleSpace::Free;
    Varied<Vec2> source;
    Vec2 gravity;
    Varied<float> angle;
    Varied<float> speed;
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;
    Varied<float> life{1};
    Varied<float> startSize;
    /// Unset, a particle keeps its size.
    std::optional<Varied<float>> endSize;
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<ColorF> startColor{{1, 1, 1, 1}};
    Varied<ColorF> endColor{{1, 1, 1, 0}};
    /// Unset, a soft round dot.
    Ref<Texture> texture;
    Blend blend = Blend::Normal;
    /// The picture shows nothing outside the disc that fits in it, so each particle is drawn as the octagon
    /// around that disc, which saves a fifth of the fill.
    bool round = false;
    /// The emitter leaves its parent once it has stopped and its last particle has gone.
    bool removeWhenFinished = false;

    static ParticleConfig fire();
    static ParticleConfig sun();
    static ParticleConfig galaxy();
    static ParticleConfig meteor();

    /// From an XML property list; a picture it names is looked for in `folder`. Nothing if it is not one.
    static std::optional<ParticleConfig> parse(std::string_view xml, const std::string& folder);
    /// The same from a file, read once a run. A bad file is logged and gives an emitter without particles.
    static ParticleConfig load(const std::string& path);
};

}  // namespace engine
