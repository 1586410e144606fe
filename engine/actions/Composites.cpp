// The actions that take no time, and those made of others.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Takes no time: it gives back the whole `dt`, so a sequence goes on to its next step in the same
// frame.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void rewind() override {}

    std::optional<float> advance(const Run& run, float dt) override {
        effect_(run.node);
        return dt;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public Action {
public:
    explicit Sequence(const std::vector<Action*>& steps) : steps_(steps.begin(), steps.end()) {}

    // Rewinds the first step only; `advance` rewinds each later one as its turn comes.
    void rewind() override {
        current_ = 0;
        if (!steps_.empty()) steps_.front()->rewind();
    }

    // With a `dt` of 0.5 and a step that needs 0.2 more, the next step is rewound and advanced by
    // 0.3 in the same call. An empty sequence gives all of `dt` back.
    std::optional<float> advance(const Run& run, float dt) override {
        while (current_ < steps_.size()) {
            const std::optional<float> left = steps_[current_]->advance(run, dt);
            // A step's callback may have stopped the whole action, so the flag is looked at before
            // the next step can start.
            if (!left || run.stopped) return std::nullopt;
            dt = *left;
            if (++current_ < steps_.size()) steps_[current_]->rewind();
        }
        return dt;
    }

private:
    std::vector<Ref<Action>> steps_;
    std::size_t current_ = 0;
};

class Together final : public Action {
public:
    explicit Together(const std::vector<Action*>& parts) : parts_(parts.begin(), parts.end()) {}

    void rewind() override {
        // This also sizes the list that `advance` indexes, so `rewind` has to come first.
        ended_.assign(parts_.size(), false);
        for (Action* part : parts_) part->rewind();
    }

    std::optional<float> advance(const Run& run, float dt) override {
        // The part that ends last decides what is left: with a `dt` of 0.5, parts leaving 0.3 and
        // 0.1 give 0.1. Parts that ended in earlier frames are skipped and do not count.
        float leftOver = dt;
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            if (ended_[i]) continue;
            const std::optional<float> left = parts_[i]->advance(run, dt);
            ended_[i] = left.has_value();
            leftOver = std::min(leftOver, left.value_or(0));
        }
        // Parts not reached because of a stop are still marked as running, so they too keep this
        // from ending.
        if (std::ranges::count(ended_, false) > 0) return std::nullopt;
        return leftOver;
    }

private:
    std::vector<Ref<Action>> parts_;
    std::vector<bool> ended_;
};

class Repeat final : public Action {
public:
    /// Without a count it never ends.
    Repeat(Action* action, std::optional<int> times) : action_(action), times_(times) {}

    void rewind() override {
        rounds_ = 0;
        action_->rewind();
    }

    std::optional<float> advance(const Run& run, float dt) override {
        // A count of zero or less ends at once with all of `dt`, and the action is never advanced.
        while (!times_ || rounds_ < *times_) {
            const std::optional<float> left = action_->advance(run, dt);
            if (!left || run.stopped) return std::nullopt;
            action_->rewind();
            // A count bounds the loop, so three instant rounds all run in one call. Without one, a
            // round that used no time would be repeated here without end.
            if (times_) {
                ++rounds_;
            } else if (*left >= dt) {
                return std::nullopt;  // a round that takes no time runs once a frame
            }
            dt = *left;
        }
        return dt;
    }

private:
    Ref<Action> action_;
    std::optional<int> times_;
    int rounds_ = 0;
};

}  // namespace

Action* call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        // An empty callback is allowed and does nothing.
        if (callback) callback();
    });
}

Action* after(float seconds, std::function<void()> callback) {
    // The callback runs in the frame in which the delay ends, not the one after.
    return sequence({delay(seconds), call(std::move(callback))});
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* together(const std::vector<Action*>& parts) {
    return make<Together>(parts);
}

Action* repeat(Action* action, int times) {
    return make<Repeat>(action, times);
}

Action* forever(Action* action) {
    return make<Repeat>(action, std::nullopt);
}

}  // namespace engine::act
