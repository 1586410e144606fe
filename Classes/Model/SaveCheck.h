#pragma once

#include <string>
#include <vector>

#include "engine/io/Store.h"

/// Brings each number in a save's values that no run of the game writes to the nearest one that it does,
/// and answers a line for each, naming the key, what it held and what it holds now. Only what is certain
/// counts: a balance or a count below 0, an index or a step outside its list, a number kept as anything but
/// a whole number that an int holds. Text that spells such a number is read as it; other text becomes the
/// least allowed.
std::vector<std::string> mendSave(engine::Store::Values& values);
