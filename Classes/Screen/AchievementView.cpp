/*
 * Fills a table with one row per achievement and pays out the gifts of a completed one. A tap on a
 * row's button and a call from the screen both end in `getGift`, which has `MissionManager` record
 * the claim and then lets the base class show it and reload the rows.
 */
#include "Screen/AchievementView.h"

#include "Base/Ui.h"
#include "Model/MissionManager.h"

using namespace engine;

namespace {

constexpr Color kLitName{242, 153, 109};

}  // namespace

AchievementView* AchievementView::create(GoalHost* screen) {
    auto* view = make<AchievementView>(screen);
    // The table takes the view as its row source, so it is made once the view is fully constructed
    // and its overrides are in force.
    view->createTable({640, 750});
    return view;
}

int AchievementView::numberOfCellsInTableView(TableView* /*table*/) {
    return static_cast<int>(MissionManager::getInstance()->achievements().size());
}

GoalList::State AchievementView::progressOf(AchievementType type) {
    MissionManager* missions = MissionManager::getInstance();
    return stateOf(missions->checkAchievement(type), missions->checkGiftAchievement(type));
}

void AchievementView::createTableViewCell(TableViewCell* cell, int index) {
    MissionManager* missions = MissionManager::getInstance();
    const InfoAchievement& achievement = missions->achievements()[index];
    const AchievementType type = achievement.type;
    const State state = progressOf(type);
    // The picture and the name light up on completion, before the gifts are claimed.
    const bool lit = state != State::Running;

    addBackground(cell);
    cell->add(ui::picture(achievementPic(type, lit), anchor::kLeft), {20, 132});
    const Color nameColor = lit ? kLitName : textColor(state);
    cell->add(ui::label(achievement.name, 30, {.color = nameColor, .anchor = anchor::kBottomLeft}),
              {120, 137});
    const ui::TextStyle description{.color = textColor(state), .anchor = anchor::kTopLeft, .lineWidth = 350};
    cell->add(ui::label(achievement.desen, 22, description), {120, 132});
    addProgress(cell, {20, 47}, missions->getValueAchievement(type), achievement.target);
    addClaimButton(cell, {{535, 52}, 28, 0}, state, [this, type] { getGift(type); });

    // Two gifts stand at 450 and 540; a third would stand at 630 in a row 640 wide.
    float x = 450;
    for (const Item4Play& gift : achievement.gifts) {
        cell->add(giftNode(gift), {x, 132});
        x += 90;
    }
}

void AchievementView::getGift(AchievementType type) {
    if (progressOf(type) != State::Complete) return;
    MissionManager* missions = MissionManager::getInstance();
    missions->recvGiftAchievement(type);
    showClaimed(*missions->getAchievement(type));
}
