/*
 * Fills a table with the day's missions and builds a progress bar with chests above it. The view
 * copies the mission list when constructed, but asks MissionManager for the progress and claim
 * state each time it needs them. A tap on a claim button or chest checks that state again, lets
 * the manager record the claim, and then shows the result. Chests are known by their index, which
 * is the same in chests_ and in the manager's list.
 */
#include "Screen/MissionView.h"

#include "Base/Ui.h"
#include "Dialog/RewardCell.h"
#include "Model/MissionManager.h"
#include "engine/core/Log.h"

using namespace engine;

MissionView* MissionView::create(GoalHost* screen) {
    auto* view = make<MissionView>(screen);
    view->createTable({640, 600});
    view->createProgressReward();
    return view;
}

MissionView::MissionView(GoalHost* screen)
    : GoalList(screen), today_(MissionManager::getInstance()->getListDailyMission()) {}

GoalList::State MissionView::progressOf(MissionType type) {
    MissionManager* missions = MissionManager::getInstance();
    return stateOf(missions->checkMission(type), missions->checkGiftMission(type));
}

void MissionView::createTableViewCell(TableViewCell* cell, int index) {
    const InfoMission& mission = today_[index];
    const MissionType type = mission.type;
    const State state = progressOf(type);

    addBackground(cell);
    // Only the first gift is pictured, and a mission without gifts gets no picture.
    if (!mission.gifts.empty()) cell->add(giftNode(mission.gifts.front()), {350, 75});
    addProgress(cell, {20, 45}, MissionManager::getInstance()->getValueMission(type), mission.target);
    const ui::TextStyle description{
        .color = textColor(state), .anchor = anchor::kBottomLeft, .lineWidth = 350};
    cell->add(ui::label(mission.getDes(), 25, description), {20, 80});
    addClaimButton(cell, {{530, 75}, 35, 5}, state, [this, type] { getGift(type); });
}

void MissionView::getGift(MissionType type) {
    // The state is read afresh, since it may have changed after the cell was built. This keeps a
    // second tap from claiming twice.
    if (progressOf(type) != State::Complete) return;
    MissionManager* missions = MissionManager::getInstance();
    missions->recvGiftMission(type);
    showClaimed(*missions->getMission(type));
}

// A chest opens on the day's overall progress, not on a single mission. Reaching the target
// exactly is enough, and keyGift tells whether this chest has been claimed.
GoalList::State MissionView::progressOfChest(int chest) {
    MissionManager* missions = MissionManager::getInstance();
    const InfoMission& info = missions->chests()[chest];
    return stateOf(missions->getProgressGift() >= info.target, missions->checkProgressGift(info.keyGift));
}

void MissionView::createProgressReward() {
    constexpr Vec2 kBarPosition{70, 650};
    constexpr float kMissions = MissionManager::kMissionsPerDay;
    MissionManager* missions = MissionManager::getInstance();
    const Node* track = add(ui::picture(Pic::ChestBarTrack, anchor::kLeft), kBarPosition);
    // The share of the day's missions as a percentage: if a day had 10 missions, progress of 4
    // would give 4 * 100 / 10 = 40.
    const float percentage = static_cast<float>(missions->getProgressGift()) * 100 / kMissions;
    Menu* menu = ui::addMenu(add(ui::bar(Pic::ChestBarFill, percentage), kBarPosition));

    for (const InfoMission& info : missions->chests()) {
        // The size before the push is the index this button will get, so it matches the chest's
        // place in the manager's list as long as this method runs once per view.
        const int chest = static_cast<int>(chests_.size());
        auto* button =
            MenuItemLabelEx::create(ui::picture(Pic::ChestClosed), [this, chest] { rewardBigGift(chest); });
        // updateChest disables a chest that cannot be opened. White keeps its picture in its own
        // colours.
        button->setDisabledColor(colors::kWhite);
        // The chest sits above its target on the bar, 20 to the left. On a track 500 wide with 10
        // missions, a target of 4 would give 500 / 10 * 4 - 20 = 180.
        chests_.push_back(
            menu->add(button, {track->width() / kMissions * static_cast<float>(info.target) - 20, 40}));
        // Must follow the push, because updateChest looks the button up in chests_.
        updateChest(chest);
    }
}

void MissionView::updateChest(int chest) {
    // Indexed by the numeric value of State, so the pictures must stay in the order of that enum.
    constexpr std::array kLookByState{Pic::ChestClosed, Pic::ChestReady, Pic::ChestEmptied};
    const State state = progressOfChest(chest);
    MySprite::setTexture(chests_[chest]->content<Sprite>(), kLookByState[static_cast<std::size_t>(state)]);
    chests_[chest]->setEnabled(state == State::Complete);
}

void MissionView::rewardBigGift(int chest) {
    if (progressOfChest(chest) != State::Complete) return;
    MissionManager* missions = MissionManager::getInstance();
    missions->recvProgressGift(chest);
    // Runs after the claim is recorded, so the fresh state gives the emptied picture and disables
    // the button.
    updateChest(chest);
    const std::vector<Item4Play>& gifts = missions->chests()[chest].gifts;
    screen()->showPaid(gifts);
    screen()->showUntilTouched(getDetailReward(gifts));
}

Node* MissionView::getDetailReward(const std::vector<Item4Play>& gifts) {
    Node* panel = ui::titledFrame({600, 500}, Txt::Rewards).frame;
    // Rows go down in steps of 125, so three gifts stand at 325, 200 and 75. A gift that is not
    // gold is drawn as a gem.
    float y = 325;
    for (const Item4Play& gift : gifts) {
        panel->add(ui::picture(gift.kind == RewardKind::Gold ? Pic::PrizeGold : Pic::PrizeGem), {240, y});
        panel->add(ui::label(format("+%d", gift.amount), 40, {.color = ui::kAmountBrown}), {360, y});
        y -= 125;
    }
    return panel;
}

Node* MissionView::getItemReward(const Item4Play& reward) {
    return ItemReward::create(reward.kind, reward.amount, reward.id);
}
