#pragma once

#include "engine/scene/Node.h"

/// The clouds that a rival's fog item sends drifting over the board.
class FogBank : public engine::Node {
public:
    /// Starts afresh from the left edge, and clears after `seconds`.
    void rollIn(float seconds);

protected:
    void update(float dt) override;

private:
    float secondsLeft_ = 0;
};
