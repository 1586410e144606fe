#include "engine/core/Random.h"

namespace engine {
namespace {

Random gRules;
Random gEffects;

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
    return gRules;
}

Random& effectRandom() {
    return gEffects;
}

void seedRandom(std::uint64_t seed) {
    Random seeds(seed);
    gRules = Random(seeds.next());
    gEffects = Random(seeds.next());
}

}  // namespace engine
