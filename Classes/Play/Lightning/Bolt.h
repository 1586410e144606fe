#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

/// The corners of one bolt of lightning, from its start to its end.
using Bolt = std::vector<engine::Vec2>;

struct BoltStyle {
    /// How far each step may turn away from the goal.
    float amplitude = 1;
    float step = 100;
    /// A bolt keeps its shape for this many frames.
    int regenerationFrames = 1;
    /// Within this distance of the goal the bolt jumps straight to it.
    float threshold = 0;
};

/// The strip that a laser's bolts stay in.
struct BoltBand {
    bool vertical = false;
    float low = 0;
    float high = 0;

    engine::Vec2 confine(engine::Vec2 point) const;
};

float randFloat(float low, float high);

/// Wanders from `from` to `to`, in at most `room` points.
Bolt walkBolt(engine::Vec2 from, engine::Vec2 to, const BoltStyle& style, std::size_t room,
              const std::optional<BoltBand>& band = std::nullopt);
