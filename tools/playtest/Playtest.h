#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Base/DesignSpace.h"
#include "engine/core/Random.h"

class GameDriver;

// Each command prints a line of JSON last, and answers the program's exit code.

struct BatchOptions {
    int count = 100;
    std::uint64_t seed = 1;
};

/// Level battles over all heroes and bosses, disturbed at random moments.
int playBattles(const BatchOptions& options);
/// Matches against recorded opponents, from the stake to the winnings.
int playVersus(const BatchOptions& options);
/// Kills the game at random moments while it trades, `count` times on one data folder, and checks the save
/// after each kill.
int killDuringTrades(const BatchOptions& options);
/// Wins `count` level battles, each from a save of its own, killing the game at every frame from the last
/// blow until the result popup takes a touch, and checks that each save holds the win once.
int killAroundWins(const BatchOptions& options);

struct CampaignOptions {
    std::uint64_t seed = 1;
    /// Each level is played again until it has so many.
    int stars = 1;
};

/// A new player's whole game: the tutorials, then every level in turn.
int playCampaign(const CampaignOptions& options);

/// Runs `count` battles, each in a game of its own with a seed of its own, and reports those that throw.
int runBatch(const BatchOptions& options, void (*battle)(GameDriver& game, engine::Random& dice));

/// Plays the battle on screen to its result popup, with pauses, items, wrong swaps and stray touches.
void playUnruly(GameDriver& game, engine::Random& dice);

struct TourOptions {
    std::string folder;
    std::string language = "en";
    engine::Size size = kDesignSize;
};

/// Saves a picture of every screen, tab and popup.
int photographTour(const TourOptions& options);

struct MonkeyOptions {
    long frames = 100000;
    std::uint64_t seed = 1;
};

/// Random taps, drags, keys, backgrounding, late answers and clock jumps from a fresh install. Fails on a
/// negative balance, on a screen or battle with no way on, and on anything the driver throws.
int runMonkey(const MonkeyOptions& options);

struct BenchOptions {
    /// The parts to measure, out of tour, start, screens, battle and battles; none: all of them.
    std::vector<std::string> only;
    /// Set in the children that the bench starts: "bare" or "game", to be shown and weighed alone.
    std::string startAlone;
    /// The game's data folder in such a child.
    std::string dataFolder;
};

/// Times frames and screens against what the machine can do at all, and weighs the memory.
int runBench(const BenchOptions& options);
