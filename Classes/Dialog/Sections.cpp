/*
 * Supplies the frame, sections, titles, icons and main button from which a popup stacks its
 * contents. The caller hangs each section at a falling top and can fit the frame's height once the
 * stack is complete. Titles, rewards and targets are placed by the section's height, so it must be
 * final before they are added.
 */
#include "Dialog/Sections.h"

#include "Dialog/RewardCell.h"
#include "engine/core/Log.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

namespace sections {
namespace {

constexpr float kFrameWidth = 680;
constexpr Color kDivider = colors::kBlack.withAlpha(64);

Pic targetPic(RewardKind kind, int id) {
    if (kind == RewardKind::Time) return Pic::Clock;
    // Both ends are allowed, so there is one more valid id than there are piece colours.
    if (kind == RewardKind::Pieces) return id >= 0 && id <= kPieceColourCount ? goalPic(id) : Pic::None;
    return rewardPic(kind, id);
}

}  // namespace

NineSlice* addFrame(Node* panel, Vec2 top) {
    return panel->add(ui::innerPanel({kFrameWidth, kOneRow}), top);
}

Node* add(Node* panel, Vec2 top, float height) {
    Node* section = ui::anchored(make<Node>(), anchor::kTop);
    section->setSize({kWidth, height});
    return panel->add(section, top);
}

void setFrameHeight(Node* frame, float height) {
    frame->setSize({kFrameWidth, height});
}

void addTitle(Node* section, const ui::Text& title, float size) {
    section->add(ui::label(title, size, {.color = kBlue, .anchor = anchor::kTopLeft}),
                 {10, section->height() - 30});
}

void addDivider(Node* section, float y) {
    section->add(make<DrawNode>(), {15, y})->fillRect({0, 0, 645, 2}, kDivider);
}

Vec2 rewardPlace(const Node* section, float left, int perRow, int index) {
    const int row = index / perRow;
    // The height, not the number of rewards, decides the layout. A low section centres its row,
    // and a tall one puts rows at 0.72 and 0.24 of its height. With five per row, index 7 falls in
    // row 1, 160 to the right of left.
    const float share = section->height() < kTwoRows ? 0.5F : 0.72F - 0.48F * row;
    return {left + 80 * (index % perRow), section->height() * share};
}

Vec2 targetPlace(const Node* section, float left, float step, int index) {
    const int row = index / kTargetsPerRow;
    // In a section 190 high, index 4 is the middle target of the second row, with its top at 190 -
    // 5 - 95 = 90.
    return {left + step * (index % kTargetsPerRow), section->height() - 5 - 95 * row};
}

void addTargetIcon(Node* target, RewardKind kind, int id, Size size) {
    const Pic picture = targetPic(kind, id);
    if (picture == Pic::None) return;
    Sprite* icon = target->add(ui::picture(picture, anchor::kLeft), {0, target->height() / 2});
    // The picture is stretched to the exact size, whatever its proportions. One without a size of
    // its own is left alone, as scaling it would divide by zero.
    if (size != Size{} && icon->size() != Size{}) {
        icon->setScale({size.width / icon->width(), size.height / icon->height()});
    }
}

MenuItemLabelEx* battleButton(Label* caption, float captionLift, float costSize, ui::OnTap onTap) {
    Sprite* face = ui::picture(Pic::LargeButtonMain);
    const float middle = face->height() / 2;
    face->add(ui::label(format("- %d", kManaPerBattle), costSize,
                        {.color = ui::kAmountBrown, .anchor = anchor::kLeft}),
              {face->width() * 0.55F, middle});
    face->add(ui::picture(Pic::GiftMana, anchor::kRight), {face->width() * 0.9F, middle});
    // Held by its right edge, a longer caption grows to the left, away from the cost.
    caption->setAnchor(anchor::kRight);
    return ui::anchored(ui::button(face, caption, std::move(onTap), {-5, captionLift}), anchor::kBottom);
}

}  // namespace sections
