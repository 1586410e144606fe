#pragma once

#include "support/GameDriver.h"

// Stretches of play that tests and tools share. All go by touch, and throw when the game does not follow.

namespace journey {

/// Waits for the tutorial on top to ask for a swipe or a tap.
void awaitTutorialHint(GameDriver& game);
/// Waits likewise, and does as the hand or the rings say.
void followTutorialHint(GameDriver& game);

// The hero screen and its rank-up sheet.
constexpr engine::Vec2 kGoldButton{215, 60};
constexpr engine::Vec2 kGemButton{505, 60};
constexpr engine::Vec2 kLoneButton{360, 60};
constexpr engine::Vec2 kRankButton{467, 462};
constexpr engine::Vec2 kConfirmRankButton{467, 80};

/// Drags the carousel leftward, holds it still and lets go.
void pullCarousel(GameDriver& game, float distance);
void turnCarouselTo(GameDriver& game, int hero);

}  // namespace journey
