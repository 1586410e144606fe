#pragma once

// The child's side of the kills command: a game that trades by touch until it is killed.

#include <cstdint>
#include <string>

#include "Ledger.h"

namespace kills {

/// Starts the game on `dataFolder` and trades until it is killed, telling `pipe` what it holds after each
/// trade.
[[noreturn]] void tradeUntilKilled(const std::string& dataFolder, std::uint64_t seed, int pipe,
                                   const Prices& prices);
/// Writes the game's prices to `pipe`, as a line.
[[noreturn]] void tellPrices(int pipe);

}  // namespace kills
