#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Steps the running nodes that have something to do: all their actions, then their updates, then their
/// timers, each in the order in which the nodes first asked.
class Scheduler {
public:
    void add(Node* node);
    void step(float dt);

private:
    std::vector<Ref<Node>> nodes_;
};

Scheduler& scheduler();

}  // namespace engine
