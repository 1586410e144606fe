/*
 * Draws the parts of a goal's row and updates the table after a claim. A subclass turns its own
 * data into a state with `stateOf` and passes that to the row helpers; after paying a claim it
 * calls `showClaimed`, which reports to the screen and rebuilds the rows.
 */
#include "Screen/GoalList.h"

#include "Base/Ui.h"
#include "Dialog/RewardCell.h"
#include "engine/core/Log.h"

using namespace engine;

void GoalList::createTable(Size size) {
    table_ = add(make<TableView>(this, size), {});
}

Node* GoalList::giftNode(const Item4Play& gift) {
    return make<RewardCell>(rewardPic(gift.kind, gift.id), gift.amount, RewardCell::AmountPlace::Corner);
}

void GoalList::showClaimed(const Goal& goal) {
    screen_->showPaid(goal.gifts);
    table_->reloadData();
}

GoalList::State GoalList::stateOf(bool complete, bool claimed) {
    // An unfinished goal is running even if it is marked as claimed.
    if (!complete) return State::Running;
    return claimed ? State::Claimed : State::Complete;
}

Color GoalList::textColor(State state) {
    return state == State::Running ? Color{128, 128, 126} : Color{41, 106, 136};
}

void GoalList::addBackground(Node* row) {
    constexpr float kGap = 10;
    const Size size = cellSizeForTable(table_);
    // A row of 640 by 195 gets a background 185 high, centred, which leaves 5 above and 5 below.
    row->add(ui::nineSlice(Pic::GiftRowTaken, {25, 25, 40, 40}, {size.width, size.height - kGap}),
             size.centre());
}

void GoalList::addProgress(Node* row, Vec2 position, int value, int target) {
    const int shown = std::min(value, target);
    // A value of 7 for a target of 5 shows as 5/5 and 100 percent. A target of 0 counts as full,
    // which also avoids dividing by zero.
    const float share = target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 1;
    const Node* track = row->add(ui::picture(Pic::ProgressTrack, anchor::kLeft), position);
    Node* bar = row->add(ui::bar(Pic::ProgressFill, share * 100), position);
    bar->add(ui::label(format("%d/%d", shown, target), 20, {.anchor = anchor::kBottom}),
             {track->width() / 2, 3});
}

void GoalList::addClaimButton(Node* row, const ClaimButton& look, State state, std::function<void()> claim) {
    if (state == State::Claimed) {
        row->add(ui::scaled(ui::picture(Pic::CheckSmall), 1.5F), look.position);
        return;
    }
    const bool due = state == State::Complete;
    Node* face = ui::picture(due ? Pic::ClaimButton : Pic::ClaimButtonGrey);
    ui::addCentred(face, ui::label(Txt::Claim, look.captionSize), {0, look.captionLift});
    // It does not click: the gifts' chime is its sound.
    auto* button = ui::addMenu(row)->add(MenuItemLabelEx::create(face, std::move(claim)), look.position);
    // The grey picture already marks the disabled button, so white keeps it from being tinted as
    // well.
    button->setDisabledColor(colors::kWhite);
    button->setEnabled(due);
}
