#pragma once

#include <array>

#include "Base/Ui.h"

/// What the hero screen, its rank-up sheet and its tutorial have in common.
namespace heroui {

/// From the top row down: HP, attack, defense.
constexpr std::array<Pic, 3> kStatIcons{Pic::HpIcon, Pic::AttackIcon, Pic::DefenseIcon};
constexpr engine::Color kInkOutline{20, 30, 40, 220};
constexpr float kStarSpacing = 52;

/// A panel that stands on the bottom edge of `parent`.
engine::Node* addSheet(engine::Node* parent, float height);

/// A dark box for `showCards`. Answers its label; the box is that label's parent.
engine::Label* addCardCounter(engine::Node* parent, engine::Vec2 position);
void showCards(engine::Label* counter, int hero);

class RankButton : public MenuItemLabelEx {
public:
    explicit RankButton(Callback onTap);

    /// At the last rank there is no arrow.
    void show(const std::string& caption, bool atLastRank);

private:
    engine::Label* caption_;
    engine::Node* arrow_;
};

/// The wide face of a purchase, with an optional icon on either side of its text.
class PriceTag : public engine::NineSlice {
public:
    explicit PriceTag(Pic lead = Pic::None, Pic currency = Pic::None);

    /// Centres the text and the icons as one group.
    void setText(const std::string& text);

private:
    engine::Label* label_;
    engine::Node* lead_ = nullptr;
    engine::Node* currency_ = nullptr;
};

}  // namespace heroui
