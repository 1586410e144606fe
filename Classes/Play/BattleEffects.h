#pragma once

#include <functional>
#include <vector>

#include "Play/FightRules.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleConfig.h"

namespace engine {
class Node;
class Sprite;
class Texture;
}  // namespace engine

// The battle's small showpieces, ready to be placed. Each that has an end removes itself.
namespace effects {

/// What the effects of a battle show, pictures and the bomb's skeleton. They stay as long as the answer, and
/// what `keep` is given, are held. The pictures that any move may show are decoded on other threads before
/// the first move needs them. The large sheets of what only a special or the magic item sets off are read on
/// another thread, handed to `keep` as they come, and wait for `prepare` to be decoded.
std::vector<engine::Ref<engine::RefCounted>> loadAssets(std::function<void(engine::Texture*)> keep);

/// What may soon go off: a special that has just reached the board, or the armed magic item.
enum class Blast { Bomb, Laser, ColourBomb, Magic };
/// Has the sheets of what `blast` shows as it goes off decoded and sent to the driver, so that they are
/// ready by the time it does. Those already there cost nothing.
void prepare(Blast blast);

/// The white glitter of the battle's one emitter file.
engine::ParticleConfig sparkle(float seconds);
/// The same, painted on instead of added as light, and with room for `capacity` particles.
engine::Node* paintedSparkle(float seconds, int capacity);

/// These three go on the piece.
void addBombLook(engine::Sprite* piece);
void addLaserLook(engine::Sprite* piece, int kind);
void addColourBombLook(engine::Sprite* piece);

enum class Number { Hp, Defense };
/// Takes away a number or an icon once it has faded.
using Gone = void (*)(engine::Node*);
/// A loss that rises and fades; a negative one reads as a gain.
engine::Node* floatingNumber(Number kind, int loss, float delay, Gone gone);
engine::Node* powerUpIcon(PowerUp powerUp, Gone gone);

engine::Node* noMovesSign(std::function<void()> onGone);
/// Bobs at the given side of where it is placed, pointing there. 0 is above, and the rest go clockwise.
engine::Node* hintArrow(int side);

}  // namespace effects
