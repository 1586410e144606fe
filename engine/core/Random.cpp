#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace engine {
namespace {

/// A run's two streams. Each run starts them afresh, unseeded until `seedRandom`.
struct Streams {
    Random rules;
    Random effects;
};

}  // namespace

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::unit() {
    constexpr int kBits = 24;  // as many as a float holds exactly
    return static_cast<float>(next() >> (64 - kBits)) / (1 << kBits);
}

Random& ruleRandom() {
    return perRun<Streams>().rules;
}

Random& effectRandom() {
    return perRun<Streams>().effects;
}

void seedRandom(std::uint64_t seed) {
    Random seeds(seed);
    Streams& streams = perRun<Streams>();
    streams.rules = Random(seeds.next());
    streams.effects = Random(seeds.next());
}

}  // namespace engine
