/*
 * Plays frame animations cut from picture sheets, and has a separate move that follows a node.
 * init and add gather the frames; the run methods put a sprite with the first frame on a parent
 * and animate it there.
 */
#include "Base/BaseAction.h"

#include "Base/Util.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kSpriteZ = 30;
constexpr float kShortestDelay = 0.01F;

}  // namespace

// Starts the frame list afresh, while add appends, so one animation can run over several sheets in
// the order they were added.
void BaseAction::init(Pic sheet, int rows, int columns, int frameWidth, int frameHeight) {
    frames_.clear();
    add(sheet, rows, columns, frameWidth, frameHeight);
}

void BaseAction::add(Pic sheet, int rows, int columns, int frameWidth, int frameHeight) {
    const std::vector frames = Util::getlistFrame(sheet, rows, columns, frameWidth, frameHeight);
    frames_.insert(frames_.end(), frames.begin(), frames.end());
}

Sprite* BaseAction::getFirst() const {
    return make<Sprite>(frames_.empty() ? SpriteFrame() : frames_.front());
}

Action* BaseAction::getAnimate(float frameSeconds) const {
    return act::animate(frames_, frameSeconds);
}

Sprite* BaseAction::runAc(Node* parent, Vec2 position, float loops, float frameSeconds, float scale,
                          float delay) const {
    return runAcWithCb(parent, position, loops, frameSeconds, scale, delay, {});
}

Sprite* BaseAction::runAcWithCb(Node* parent, Vec2 position, float loops, float frameSeconds, float scale,
                                float delay, std::function<void()> onEnd) const {
    Sprite* sprite = parent->add(getFirst(), position, kSpriteZ, tag_);
    sprite->setScale(scale);
    // An endless animation has no end to report: onEnd is not called, and the sprite stays until
    // someone removes it.
    if (loops == kForever) {
        sprite->runAction(act::forever(getAnimate(frameSeconds)));
        return sprite;
    }

    std::vector<Action*> steps;
    if (delay >= kShortestDelay) {
        // Hidden while it waits, or the first frame would stand still on screen until the delay is
        // over.
        sprite->setVisible(false);
        steps = {act::delay(delay), act::show()};
    }
    steps.push_back(getAnimate(frameSeconds));
    if (onEnd) steps.push_back(act::call(std::move(onEnd)));
    // Comes after onEnd, so the sprite is still in place during the callback.
    steps.push_back(act::removeSelf());
    sprite->runAction(act::sequence(steps));
    return sprite;
}

Action* CusTomeMoveTo::create(float seconds, Node* followed) {
    return act::tween(seconds, [followed = Weak<Node>(followed)](Node& node) {
        return [&node, followed, start = node.position(), goal = node.position()](float share) mutable {
            // The goal is refreshed at each step while the start stays fixed: at share 0.5, from 0
            // towards a node that has moved from 100 to 200, the result is 100. Once the followed
            // node is gone, the last goal stands.
            if (followed) goal = followed->position();
            node.setPosition(lerp(start, goal, share));
        };
    });
}
