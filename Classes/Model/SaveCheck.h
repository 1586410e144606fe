#pragma once

#include <string>

#include "engine/io/Store.h"

/// What in a save's values no run of the game writes, as one line naming the key, or the empty text. Only
/// what is certain counts: a balance or a count below 0, an index or a step outside its list, a number
/// kept as anything but a whole number that an int holds.
std::string findSaveFault(const engine::Store::Values& values);
