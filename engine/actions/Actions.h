#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

/// The actions, to be handed to `Node::runAction`. Times are in seconds.
///
///     node->runAction(act::sequence({act::moveBy(0.2F, {0, 40}), act::fadeOut(0.3F), act::removeSelf()}));
namespace engine::act {

/// Sets a node to where it is after the given share of the way.
using Stepper = std::function<void(float)>;
/// The general change over time: `begin` looks at the node as the action starts and answers its stepper.
Action* tween(float seconds, std::function<Stepper(Node&)> begin, Ease ease = ease::linear);

/// The "to" forms end exactly on their goal. The "by" forms add to whatever else moves the node.
Action* moveTo(float seconds, Vec2 position, Ease ease = ease::linear);
Action* moveBy(float seconds, Vec2 offset, Ease ease = ease::linear);
Action* scaleTo(float seconds, Vec2 scale, Ease ease = ease::linear);
Action* scaleTo(float seconds, float scale, Ease ease = ease::linear);
Action* scaleBy(float seconds, float factor, Ease ease = ease::linear);
/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees, Ease ease = ease::linear);
Action* rotateBy(float seconds, float degrees, Ease ease = ease::linear);
/// All three fade from the opacity the node has as they start.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
/// For a `ProgressTimer`.
Action* progressTo(float seconds, float percentage);
/// For a `Sprite`: shows each frame once, and stays on the last.
Action* animate(std::vector<SpriteFrame> frames, float secondsPerFrame);

Action* delay(float seconds);
Action* call(std::function<void()> callback);
/// A delay, then a call.
Action* after(float seconds, std::function<void()> callback);
Action* show();
Action* hide();
Action* removeSelf();

/// One after the other; time left over from one goes to the next.
Action* sequence(const std::vector<Action*>& steps);
/// All at once, until the longest has ended.
Action* together(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* forever(Action* action);

}  // namespace engine::act
