/*
 * Shows the battle clock in slot 0 and one slot for each star target after it. The constructor
 * creates all goals, and collect counts a drop at once but refreshes the slot only when the flying
 * icon lands. Those landings hold on to an entry of goals_, so the list must not change size after
 * construction.
 */
#include "Play/Hud/GoalPanel.h"

#include <algorithm>

#include "Base/Ui.h"
#include "Play/Hud/ItemBar.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kSlotPitch = 80;
constexpr Color kOutline{20, 25, 50, 250};
constexpr Color kInTime{9, 237, 41, 250};
constexpr Color kOverTime{200, 15, 16, 250};

/// The clock has slot 0.
Vec2 slotCentre(std::size_t slot) {
    return {slot * kSlotPitch + 42, 42};
}

// The picture also serves as the key by which collect matches a drop to its goal; None marks a
// kind that has no icon.
Pic pictureOf(const Item4Play& item) {
    switch (item.kind) {
        case RewardKind::Gold:
            return Pic::Gold;
        case RewardKind::Gem:
            return Pic::Gem;
        case RewardKind::Item:
            return shopItemPic(static_cast<BattleItem>(item.id));
        case RewardKind::Pieces:
            return goalPic(item.id);
        default:
            return Pic::None;
    }
}

}  // namespace

GoalPanel::GoalPanel(const LevelMap& level)
    : NineSlice(MySprite::createSpriteFrame(Pic::ItemBar, {0, 0, 178, 84}), {78, 0, 100, 84}),
      starSeconds_(level.starTime) {
    setAnchor(anchor::kRight);
    Util::reScaleSprite(this);
    Sprite* slot = add(ItemBar::slotFace(Pic::Clock, 65), slotCentre(0));
    clock_ = slot->add(ui::label("0:00", 26, {.outline = kOutline}), {32, 0});
    for (const Item4Play& target : level.starTargets) {
        if (target.amount > 0) addGoal(target);
    }
    // Set last, since the width depends on the goals added: three goals and the clock give 330.
    Node::setSize({(goals_.size() + 1) * kSlotPitch + 10, 84});
}

void GoalPanel::addGoal(const Item4Play& target) {
    constexpr Vec2 kBadgePlace{36.5, 20};
    // The size is read before the new goal is stored, so the first goal takes slot 1, beside the
    // clock.
    Sprite* slot = add(ui::picture(Pic::ItemSlot), slotCentre(goals_.size() + 1));
    ui::addCentred(slot, Util::createCircleImage(ui::picture(pictureOf(target)), 30));
    show(goals_.emplace_back(Goal{pictureOf(target), target.amount, target.amount,
                                  slot->add(make<Sprite>(), kBadgePlace),
                                  slot->add(ui::label("", 26, {.outline = kOutline}), kBadgePlace)}));
}

void GoalPanel::show(const Goal& goal) {
    MySprite::setTexture(goal.badge, goal.missing > 0 ? Pic::GoalBadgeCounting : Pic::GoalBadgeMet);
    goal.label->setVisible(goal.missing > 0);
    goal.label->setText(std::to_string(goal.missing));
}

void GoalPanel::showClock(float seconds) {
    // Compares the fraction too: with a target of 60, the clock at 60.5 is already red while it
    // reads 1:00.
    clock_->setTextColor(seconds > static_cast<float>(starSeconds_) ? kOverTime : kInTime);
    const auto whole = static_cast<int>(seconds);
    // The text is rebuilt only when the whole second changes. The initial 0 matches the label's
    // first text, and 75.9 shows as 1:15.
    if (std::exchange(shownSeconds_, whole) != whole)
        clock_->setText(format("%d:%02d", whole / 60, whole % 60));
}

Node* GoalPanel::collect(const Item4Play& drop, Vec2 from) {
    constexpr float kIconSize = 100;
    constexpr float kAboveTheScreen = 1300;
    const Pic picture = pictureOf(drop);
    if (picture == Pic::None) return nullptr;

    Node* icon = ui::picture(picture);
    if (drop.kind == RewardKind::Pieces) icon = Util::createCircleImage(ui::picture(picture), kIconSize);
    // Fits the longer side to 100; the 1 guards against dividing by zero for an empty picture. The
    // label is scaled by the inverse to keep its own size, so a 50 by 40 icon gets scale 2 and its
    // label one half.
    const float scale = kIconSize / std::max({icon->width(), icon->height(), 1.F});
    ui::addCentred(
        icon, ui::scaled(ui::label(std::to_string(drop.amount), 34, {.outline = colors::kBlack}), 1 / scale));
    Util::reScaleSprite(ui::scaled(icon, 0.05F));

    Vec2 destination{from.x, kAboveTheScreen};
    std::function<void()> onLanding;
    if (const auto goal = std::ranges::find(goals_, picture, &Goal::picture); goal != goals_.end()) {
        // Surplus is dropped: 5 missing and a drop of 8 leave 0.
        goal->missing = std::max(goal->missing - drop.amount, 0);
        // Converted to the space of the panel's parent, so the icon has to be placed in that same
        // space.
        destination = toParent().apply(slotCentre(goal - goals_.begin() + 1));
        onLanding = [goal] { show(*goal); };
    }
    Action* grow = act::scaleTo(0.5F, Util::getRescaleCapinset(true) * scale);
    icon->runAction(act::sequence({act::together({grow, act::moveBy(0.5F, {15, 30})}),
                                   act::moveTo(1, destination), act::call(onLanding), act::removeSelf()}));
    return icon;
}

void GoalPanel::reset() {
    for (Goal& goal : goals_) {
        goal.missing = goal.amount;
        show(goal);
    }
    showClock(0);
}
