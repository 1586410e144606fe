#pragma once

#include "Play/Lightning/Bolt.h"

// What the files of the battle screen must agree on.
namespace battle {

/// The depths of the battle layer.
enum Z : int {
    kZGround = 0,
    kZUnderPieces = 1,
    kZPieces = 2,
    kZTopPanel = 2,
    kZButtons = 3,
    kZCooldowns = 4,
    kZGlow = 5,
    kZBolts = 10,
    kZRival = 10,
    kZPlayer = 11,
    kZOrbTrails = 19,
    kZOverBoard = 20,
    kZNumbers = 22,
    kZClouds = 26,
    kZDrops = 35,
    kZHint = 50,
};

/// Children of the battle layer that are looked up later.
enum Tag : int {
    kTagBombBolt = 300,
    kTagBombSplash = 301,
    kTagNoMovesSign = 1221,
    kTagChainBolt = 2033,
    kTagChainSplash = 2034,
    kTagLaserSplash = 2035,
    kTagFirstHintArrow = 3005,
    kTagLoadingNotice = 6021,
    kTagMagicBolt = 33445,
};

/// Tags of the actions on the battle's timeline.
enum Timer : int { kTimerRivalStrike = 1, kTimerPlayerShield, kTimerRivalShield };

constexpr float kShrinkSeconds = 0.3F;
/// A cell counts as empty this long after its piece has vanished.
constexpr float kEmptyLagSeconds = 0.075F;

/// The bolt of the magic item, and from a special to the rival.
constexpr BoltStyle kStrikeBolt{.amplitude = 1, .step = 100, .regenerationFrames = 4, .threshold = 100};

constexpr engine::Vec2 kBoardCentre{360, 361};
/// The middle line of the item bar and the goal panel.
constexpr float kBarY = 747;

}  // namespace battle
