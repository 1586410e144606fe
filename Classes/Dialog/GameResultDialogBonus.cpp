// The result popup's offer to double the gold of a win.

#include "Dialog/GameResultDialog.h"
#include "Dialog/RewardCell.h"
#include "Dialog/Sections.h"
#include "FBHelper/FBHelper.h"
#include "FBHelper/GameHelper.h"
#include "FBHelper/RewardedVideo.h"
#include "Model/BattleSettlement.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr Color kDoubledYellow{252, 231, 126};

MenuItem* doublingButton(Pic face, ui::OnTap onTap) {
    MenuItem* button = ui::button(face, ui::label("x2", 30), std::move(onTap));
    ui::addCentred(button->content(), ui::picture(Pic::Gold), {40, 0});
    return button;
}

}  // namespace

// Leaves `bonusRow_` set, which marks the offer as still open until addCoinBonus clears it. The
// menu and the divider hang from the row, so removing the row takes them along.
float GameResultDialog::createBtnBonus(Vec2 top) {
    bonusRow_ = sections::add(panel_, top, sections::kOneRow);
    Menu* menu = ui::addMenu(bonusRow_);
    menu->add(doublingButton(Pic::SmallButtonVideo, [this] { watchVideo(); }), {185, 55});

    // One draw has to settle both the picture and the action, so its result is kept. The tap
    // handler copies it, because it runs long after this method has returned.
    const bool invites = ruleRandom().between(0, 1) == 1;
    MenuItem* social =
        doublingButton(Pic::SmallButtonShare, [this, invites] { invites ? invite() : share(); });
    social->content()->add(ui::picture(invites ? Pic::Invite : Pic::Share, anchor::kLeft),
                           {15, social->height() / 2});
    menu->add(social, {485, 55});

    sections::addDivider(bonusRow_, sections::kOneRow);
    return bonusRow_->height();
}

void GameResultDialog::watchVideo() {
    offerRewardedVideo(this);
}

void GameResultDialog::share() {
    GameHelper::shareApp("", "share");
}

void GameResultDialog::invite() {
    FBHelper::getInstance()->gameInvite(this);
}

// The event's value is ignored, because the amount comes from the stored battle result. A video
// that was not watched to its reward pays nothing.
void GameResultDialog::onShowGift(AdEvent type, int /*value*/) {
    if (type == AdEvent::Rewarded) addCoinBonus();
    if (isUnavailable(type)) showVideoFailed();
}

void GameResultDialog::onInviteFriends(const std::vector<std::string>& ids) {
    if (!ids.empty()) addCoinBonus();
}

void GameResultDialog::addCoinBonus() {
    // A video and an invitation can both be under way, and both will answer.
    if (!bonusRow_) return;
    // Clearing the member in the same step makes a second answer stop at the check above.
    std::exchange(bonusRow_, nullptr)->removeFromParent();
    // The frame gives back the one row that createBtnBonus took.
    sections::setFrameHeight(frame_, frame_->height() - sections::kOneRow);

    payGoldBonus(result_);
    // Needs the cell that createListReward keeps, so the offer belongs only under a reward row
    // that shows gold.
    Label* amount = goldCell_->amountLabel();
    // The cell shows the total, not the extra: 150 earned now reads 300. The `2LL` makes the
    // product 64 bits wide.
    amount->setText(std::to_string(2LL * result_.goldEarned));
    amount->setTextColor(kDoubledYellow);
    amount->setScale(1.2F);
}
