// The result popup's reward row and its report on the targets.

#include <algorithm>
#include <array>

#include "Base/AppManager.h"
#include "Dialog/GameResultDialog.h"
#include "Dialog/RewardCell.h"
#include "Dialog/Sections.h"
#include "FBHelper/ImageLoader.h"
#include "Model/GameManager.h"
#include "ParserData/Res.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kRewardsPerRow = 8;
constexpr float kRewardInterval = 0.2F;
constexpr Color kMetGreen{135, 215, 22};
/// The green alone is too faint on parchment.
constexpr Color kMetOutline{30, 62, 8};

// An item id outside the table takes the nearest entry instead of reading past the array: id -1
// gets the first, 50 by 62.
Size targetIconSize(RewardKind kind, int id) {
    constexpr std::array<Size, kBattleItemCount> kItems{{{50, 62}, {63, 65}, {62, 65}, {65, 47}, {63, 62}}};
    switch (kind) {
        case RewardKind::Gem:
            return {60, 60};
        case RewardKind::Item:
            return kItems[std::clamp(id, 0, kBattleItemCount - 1)];
        case RewardKind::Time:
            return {72, 70};
        default:
            return {55, 60};
    }
}

// The default picture goes in first, so there is a face to see while the other loads. Only a
// social network login asks for its own picture, which is loaded into the same node.
void addPortrait(Node* section, const PlayerModel& player, float x) {
    constexpr float kRadius = 35;
    Node* portrait = section->add(Util::createCircleImage(ui::picture(Pic::DefaultAvatar), kRadius), {x, 70});
    if (player.loginType == LoginType::SocialNetwork) {
        ImageLoader::loadCircleImage(Util::getUrlFBIcon(player.userName), portrait, kRadius);
    }
    section->add(ui::label(player.displayName, 25, {.font = ui::kFontRegular, .color = sections::kBlue}),
                 {x, 18});
}

}  // namespace

// `delay` is when the first reward appears; later ones follow 0.2 seconds apart, so 1.2 gives 1.2,
// 1.4, 1.6. The section's height goes by the full count of rewards, including those the loop then
// leaves out.
float GameResultDialog::createListReward(Vec2 top, float delay) {
    const Items& rewards = result_.rewards;
    Node* section = sections::add(panel_, top, sections::height(std::ssize(rewards) > kRewardsPerRow));
    int shown = 0;
    for (const Item4Play& reward : rewards) {
        // The time slot is used up before the check, so a reward that is not shown still costs its
        // 0.2 seconds. Its place is not used up, since `shown` counts only the cells made.
        const float entrance = std::exchange(delay, delay + kRewardInterval);
        if (!isShowable(reward)) continue;
        RewardCell* cell = section->add(ItemResult::create(reward.kind, reward.amount, reward.id),
                                        sections::rewardPlace(section, 30, kRewardsPerRow, shown++));
        effAddItem(cell, entrance);
        // Kept for addCoinBonus, which rewrites this cell's amount. If there were two gold
        // rewards, the last would be the one kept.
        if (reward.kind == RewardKind::Gold) goldCell_ = cell;
    }
    sections::addDivider(section);
    return section->height();
}

// The cell waits unseen at double size, then shrinks to its own in 0.3 seconds. Its position is
// left alone, so it must already be in place.
void GameResultDialog::effAddItem(Node* cell, float delay) {
    cell->setScale(2);
    cell->setVisible(false);
    cell->runAction(act::sequence({act::delay(delay), act::show(), act::scaleTo(0.3F, 1)}));
}

// Results and targets are matched by index, so `results` must follow the order of `targets` and be
// at least as long. `met` chooses only the title; each entry judges its own tally.
float GameResultDialog::createTask(bool met, const Items& results, const Items& targets, Vec2 top,
                                   bool twoRows) {
    Node* section = sections::add(panel_, top, sections::height(twoRows));
    sections::addTitle(section, met ? Txt::TargetMet : Txt::TargetMissed, 20);
    for (int i = 0; i < std::ssize(targets); ++i) {
        const Item4Play& target = targets[i];
        Node* entry = getMissionNode(target.amount, results[i].amount, target.kind, target.id);
        section->add(ui::anchored(entry, anchor::kTop), sections::targetPlace(section, 270, 160, i));
    }
    // A list led by a time target goes without the divider. Testing for an empty list first keeps
    // `front()` from being called on one.
    if (targets.empty() || targets.front().kind != RewardKind::Time) sections::addDivider(section);
    return section->height();
}

// Builds one icon with its tally, result before target: 8 of 10 reads "8/10" and stays blue, while
// 10 of 10 turns green and gets a check mark.
Node* GameResultDialog::getMissionNode(int target, int result, RewardKind kind, int id) {
    auto* node = make<Node>();
    node->setSize({180, 90});
    sections::addTargetIcon(node, kind, id, targetIconSize(kind, id));

    const bool timed = kind == RewardKind::Time;
    std::string tally = format("%d/%d", result, target);
    if (timed) tally += " " + Res::getString(Txt::Seconds);
    Label* label = ui::label(tally, 21, {.color = sections::kBlue, .anchor = anchor::kLeft});
    node->add(label, {65, 45}, sections::kCountZ);
    // A time is a limit, so less is better: 55 seconds against 60 is met, and so is exactly 60.
    // Other kinds must reach the target or pass it.
    if (timed ? result <= target : result >= target) {
        label->setTextColor(kMetGreen);
        label->setOutline(kMetOutline, 2);
        // A time is too long for the usual place, and wrapping would split one of its numbers.
        const float checkX = std::max(122.F, label->bounds().maxX() + 4);
        // A label ending at 110 leaves the check at 122; one ending at 150 pushes it to 154.
        node->add(ui::picture(Pic::CheckSmall, anchor::kLeft), {checkX, 45});
    }
    return node;
}

// The portraits are centred on the quarter points of the width, the player on the left and the
// rival on the right, which leaves the middle free.
float GameResultDialog::createInfoOnline(Vec2 top) {
    Node* section = sections::add(panel_, top, sections::kOneRow);
    AppManager* app = AppManager::getInstance();
    addPortrait(section, app->player(), sections::kWidth * 0.25F);
    addPortrait(section, app->rival(), sections::kWidth * 0.75F);
    ui::addCentred(section, ui::label("VS", 40, {.color = ui::kBrown}));
    return section->height();
}
