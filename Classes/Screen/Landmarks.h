#pragma once

#include "Base/Ui.h"

/// The faces of the buttons that lead on from the menu and the level map. The tutorials show copies of some
/// of them over the dark, in the same places.
namespace landmarks {

constexpr engine::Vec2 kPlayPlace{560, 480};
constexpr engine::Vec2 kHeroesPlace{90, 80};

/// `picture` with a sign on `plate`, `plateY` above its foot.
engine::Node* withSign(Pic picture, Pic plate, float plateY, Txt caption);
/// The way to the level map: `picture` with its sign.
engine::Node* play(Pic picture);
/// The level map's button of the tutorial battle: its picture and caption.
engine::Node* tutorial();

}  // namespace landmarks
