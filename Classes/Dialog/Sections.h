#pragma once

#include "Base/Ui.h"

/// What the briefing and the result popup are both built of: a light frame holding a stack of sections.
namespace sections {

constexpr float kWidth = 670;
constexpr float kOneRow = 110;
constexpr float kTwoRows = 190;
constexpr float kGap = 10;
constexpr int kTargetsPerRow = 3;
/// Of a target's count, which may reach over its icon.
constexpr int kCountZ = 1;
constexpr engine::Color kBlue{43, 102, 136};

constexpr float height(bool twoRows) {
    return twoRows ? kTwoRows : kOneRow;
}

/// Both hang from the middle of their top edge.
engine::NineSlice* addFrame(engine::Node* panel, engine::Vec2 top);
engine::Node* add(engine::Node* panel, engine::Vec2 top, float height);

void setFrameHeight(engine::Node* frame, float height);
void addTitle(engine::Node* section, const ui::Text& title, float size);
void addDivider(engine::Node* section, float y = 0);

/// Where the `index`-th reward cell of a section stands.
engine::Vec2 rewardPlace(const engine::Node* section, float left, int perRow, int index);
/// Where the top of its `index`-th target hangs.
engine::Vec2 targetPlace(const engine::Node* section, float left, float step, int index);

/// The picture of a target at the left of its node. An empty `size` keeps the picture's own.
void addTargetIcon(engine::Node* target, RewardKind kind, int id, engine::Size size);

/// The main button, with a caption on its left half and the mana that a battle costs on its right.
MenuItemLabelEx* battleButton(engine::Label* caption, float captionLift, float costSize, ui::OnTap onTap);

}  // namespace sections
