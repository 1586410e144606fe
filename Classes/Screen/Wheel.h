#pragma once

#include <cmath>

/// The lucky wheel's arithmetic. Prize i is under the marker when the wheel has turned i segments clockwise.
namespace wheel {

constexpr int kSegments = 10;
constexpr int kSegmentDegrees = 360 / kSegments;
/// How long a turn may take, in tenths of a second.
constexpr int kShortestTurn = 45;
constexpr int kLongestTurn = 85;

/// 500 degrees a second, cut back to whole segments.
constexpr int degreesOfTurn(int tenths) {
    return 50 * tenths / kSegmentDegrees * kSegmentDegrees;
}

/// The nearest segment, since a turn made in many small steps may end a hair short of its goal.
inline int segmentAt(float degrees) {
    return static_cast<int>(std::lround(degrees / kSegmentDegrees) % kSegments);
}

}  // namespace wheel
