// The actions that change a node over time.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

// Drives a stepper with the eased share of the way until the time is up. `begin_` builds that
// stepper on the first `advance`, not when the action is made, so the tween starts from the values
// the node has at that moment.
class Tween final : public Action {
public:
    Tween(float seconds, std::function<Stepper(Node&)> begin, Ease ease)
        : seconds_(seconds), begin_(std::move(begin)), ease_(ease) {}

    // The next `advance` calls `begin_` again, so a second run starts from wherever the node is by
    // then.
    void rewind() override {
        elapsed_ = 0;
        started_ = false;
    }

    std::optional<float> advance(const Run& run, float dt) override {
        // Sixty steps of a sixtieth must make a second, whatever the rounding.
        constexpr float kRoundingSlack = 1e-5F;
        if (!std::exchange(started_, true) && begin_) stepper_ = begin_(run.node);
        elapsed_ += dt;
        const bool ended = elapsed_ + kRoundingSlack >= seconds_;
        // The last step gets exactly 1, whatever the ease would return there. A tween of zero
        // seconds ends on its first step and so never reaches the division.
        if (stepper_) stepper_(ended ? 1 : ease_(elapsed_ / seconds_));
        if (!ended) return std::nullopt;
        // The time left over: in a tween of one second, steps of 0.7 and 0.5 leave 0.2. The clamp
        // turns the tiny negative that the slack lets through into 0.
        return std::clamp(elapsed_ - seconds_, 0.F, dt);
    }

private:
    float seconds_;
    // Kept after the start, for `rewind` and because the stepper of `animate` refers to the frames
    // held in here.
    std::function<Stepper(Node&)> begin_;
    Ease ease_;
    Stepper stepper_;
    float elapsed_ = 0;
    bool started_ = false;
};

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(lerp(from, to, t)));
}

Stepper scaling(Node& node, Vec2 to) {
    return [&node, from = node.scale(), to](float t) { node.setScale(lerp(from, to, t)); };
}

/// Adds `change` to one of the node's values over the tween. Whatever else changes the value meanwhile is
/// kept.
template <class T>
Action* addOver(float seconds, T change, Ease ease, T (Node::*get)() const, void (Node::*set)(T)) {
    const auto begin = [change, get, set](Node& node) {
        return [&node, change, get, set, from = (node.*get)(), last = (node.*get)()](float t) mutable {
            // Moves the starting point by whatever others have added since the last step. With 10
            // at the start and a change of 100, a share of 0.1 sets 20; if something else then
            // makes it 25, `from` becomes 15 and a share of 0.2 sets 35.
            from += (node.*get)() - last;
            last = from + change * t;
            (node.*set)(last);
        };
    };
    return tween(seconds, begin, ease);
}

}  // namespace

Action* tween(float seconds, std::function<Stepper(Node&)> begin, Ease ease) {
    return make<Tween>(seconds, std::move(begin), ease);
}

Action* delay(float seconds) {
    // Without a `begin` there is no stepper, so the tween only counts its time.
    return tween(seconds, nullptr);
}

Action* moveTo(float seconds, Vec2 position, Ease ease) {
    const auto begin = [position](Node& node) {
        return
            [&node, from = node.position(), position](float t) { node.setPosition(lerp(from, position, t)); };
    };
    return tween(seconds, begin, ease);
}

Action* moveBy(float seconds, Vec2 offset, Ease ease) {
    return addOver(seconds, offset, ease, &Node::position, &Node::setPosition);
}

Action* scaleTo(float seconds, Vec2 scale, Ease ease) {
    return tween(
        seconds, [scale](Node& node) { return scaling(node, scale); }, ease);
}

Action* scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, {scale, scale}, ease);
}

Action* scaleBy(float seconds, float factor, Ease ease) {
    // The target is worked out when the tween begins, so running it twice with a factor of 2 gives
    // four times the scale.
    return tween(
        seconds, [factor](Node& node) { return scaling(node, node.scale() * factor); }, ease);
}

Action* rotateTo(float seconds, float degrees, Ease ease) {
    const auto begin = [degrees](Node& node) {
        // `remainder` gives -180 to 180, so the node turns the shorter way. From 350 to 10
        // degrees, the difference of -340 becomes 20, and the turn runs from -10 to 10.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.F);
        return [&node, from, degrees](float t) { node.setRotation(lerp(from, degrees, t)); };
    };
    return tween(seconds, begin, ease);
}

Action* rotateBy(float seconds, float degrees, Ease ease) {
    return addOver(seconds, degrees, ease, &Node::rotation, &Node::setRotation);
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color color) {
    return tween(seconds, [color](Node& node) {
        return [&node, from = node.color(), color](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action* progressTo(float seconds, float percentage) {
    return tween(seconds, [percentage](Node& node) -> Stepper {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        // On any other kind of node the tween still takes its time but changes nothing.
        if (!timer) return nullptr;
        return [timer, from = timer->percentage(), percentage](float t) {
            timer->setPercentage(lerp(from, percentage, t));
        };
    });
}

Action* animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    // The stepper belongs to the same tween as this function, so it can look at the frames where they are.
    return tween(count * secondsPerFrame, [frames = std::move(frames), count](Node& node) -> Stepper {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames.empty()) return nullptr;
        return [sprite, &frames, count](float t) {
            // With 4 frames, a share of 0.5 shows frame 2. At 1 the product is 4, one past the
            // end, and is held to 3.
            sprite->setFrame(frames[std::min(static_cast<std::size_t>(t * count), frames.size() - 1)]);
        };
    });
}

}  // namespace engine::act
