// A node's actions, updates and timers.

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Held by shared pointers, so that a tick which ends or replaces its own timer does not destroy
// the function it is running in.
struct Node::Timer {
    std::string key;
    float interval;
    std::function<void(float)> tick;
    float elapsed = 0;
    // Tells stepTimers, which walks a copy of the list, to pass over a timer taken out since the
    // copy was made.
    bool ended = false;
};

void Node::runAction(Action* action, int tag) {
    action->stopped_ = false;
    action->rewind();
    actions_.push_back({action, tag});
    wake();
}

void Node::stop(RunningAction& running) {
    if (running.action) running.action->stopped_ = true;
    running.action = nullptr;
}

// Several actions may share a tag, and all of them stop; kNoTag stops those that were started
// without one.
void Node::stopAction(int tag) {
    for (RunningAction& running : actions_) {
        if (running.tag == tag) stop(running);
    }
}

void Node::stopAllActions() {
    for (RunningAction& running : actions_) stop(running);
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_,
                               [tag](auto& running) { return running.action && running.tag == tag; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](auto& running) { return running.action != nullptr; });
}

void Node::stepActions(float dt) {
    // Callbacks may start and stop actions. Stopping only empties a slot, and what is started waits a frame.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count && running_ && !actionsPaused_; ++i) {
        Action* action = actions_[i].action;
        if (action && action->advance({*this, action->stopped_}, dt)) actions_[i].action = nullptr;
    }
    // Until this sweep an emptied slot still counts as work in hasWork, while hasAction and
    // hasActions pass over it.
    std::erase_if(actions_, [](auto& running) { return !running.action; });
}

void Node::scheduleUpdate() {
    updates_ = true;
    wake();
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> tick) {
    unschedule(key);
    timers_.push_back(std::make_shared<Timer>(Timer{std::string(key), interval, std::move(tick)}));
    wake();
}

void Node::unschedule(std::string_view key) {
    std::erase_if(timers_, [key](auto& timer) { return timer->ended = timer->key == key; });
}

void Node::stepTimers(float dt) {
    constexpr float kRoundingSlack = 1e-5F;
    for (const auto& timer : std::vector(timers_)) {
        if (timer->ended || !running_) continue;
        timer->elapsed += dt;
        // With an interval of 0.5 and frames of 0.2 the tick comes on the third frame and is given
        // 0.6; the count then starts again from zero. The slack lets a sum that rounding left just
        // short still count.
        if (timer->elapsed + kRoundingSlack >= timer->interval)
            timer->tick(std::exchange(timer->elapsed, 0.F));
    }
}

void Node::cleanUp() {
    stopAllActions();
    updates_ = false;
    for (const auto& timer : timers_) timer->ended = true;
    timers_.clear();
    for (Node* child : children_) child->cleanUp();
}

bool Node::hasWork() const {
    // Scheduler::step asks this at the end of a frame and drops the node on false; actions and
    // timers of a node outside the scene stay in their lists.
    return running_ && (updates_ || !actions_.empty() || !timers_.empty());
}

void Node::wake() {
    // Without the check of scheduled_ a node could enter the scheduler's list twice and be stepped
    // twice a frame.
    if (!scheduled_ && hasWork()) scheduler().add(this);
}

}  // namespace engine
