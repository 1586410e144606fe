#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GameDriver.h"

/// A test that plays the game. It calls `game.start()` itself, once it has prepared the saved state, and
/// fails if a scene object is still alive after the game has stopped: hold none in a member but weakly.
class GameTest : public testing::Test {
protected:
    void TearDown() override { game.stop(); }

    GameDriver game;
};
