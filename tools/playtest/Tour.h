#pragma once

#include <functional>
#include <string>

class GameDriver;

/// Called at each sight of the tour, with a name fit for a file.
using Look = std::function<void(const std::string& name)>;

/// Goes from a fresh install through the tutorials, then with a seasoned player's save through every screen,
/// tab and popup. `game` must not have started yet.
void takeTour(GameDriver& game, const Look& look);
