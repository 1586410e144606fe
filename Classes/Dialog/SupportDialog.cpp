/*
 * Shows the help text of one battle item with two ways to get more: the shop, which replaces the
 * screen and closes both popups, or a rewarded video. The video's answers arrive in onShowGift,
 * which gives the item and refreshes the briefing's button. The briefing is held weakly, so it is
 * tested before each use.
 */
#include "Dialog/SupportDialog.h"

#include "Base/AppManager.h"
#include "Base/Ui.h"
#include "Dialog/SelectMapDialog.h"
#include "Dialog/ShopScreen.h"
#include "FBHelper/RewardedVideo.h"
#include "Model/GameManager.h"

using namespace engine;

SupportDialog* SupportDialog::create(BattleItem item, SelectMapDialog* briefing) {
    auto* dialog = make<SupportDialog>(item, briefing);
    dialog->init();
    return dialog;
}

SupportDialog::SupportDialog(BattleItem item, SelectMapDialog* briefing) : item_(item), briefing_(briefing) {}

void SupportDialog::init() {
    const ui::Panel panel = ui::addPanel(this, {600, 500}, Txt::SupportItemTitle, [this] { back(); },
                                         {.capInsets = ui::kPanelInsetsWide});
    panel.frame->add(
        ui::label(itemHelpTxt(item_), 30, {.color = ui::kBrown, .align = Align::Centre, .lineWidth = 500}),
        {300, 250});

    MenuItem* shop = ui::button(Pic::SmallButtonShop, ui::label("Shop", 30), [this] { goShop(); });
    MenuItem* video =
        ui::button(Pic::SmallButtonVideo, ui::label(Txt::WatchVideo, 30), [this] { watchVideo(); }, {15, 0});
    panel.menu->add(ui::anchored(shop, anchor::kBottom), {150, 60});
    panel.menu->add(ui::anchored(video, anchor::kBottom), {450, 60});
}

void SupportDialog::goShop() {
    AppManager::getInstance()->switchScreenWithAni(ShopScreen::create(ShopScreen::Tab::Items));
    if (briefing_) briefing_->dismiss();
    dismiss();
}

void SupportDialog::watchVideo() {
    offerRewardedVideo(this);
}

void SupportDialog::onShowGift(AdEvent type, int /*value*/) {
    // The reward leaves the dialog open; it goes only when the video reports that it has closed.
    // An ad that was unavailable also leaves it open, so the player can choose again.
    if (type == AdEvent::Rewarded) {
        GameManager::Instance()->rcvVideoItem(item_);
        if (briefing_) briefing_->updateBtn(item_);
    } else if (type == AdEvent::Closed) {
        dismiss();
    } else if (isUnavailable(type)) {
        showVideoFailed();
    }
}

void SupportDialog::onExit() {
    // Withdraws on leaving the scene, without waiting for the destructor, so later answers no
    // longer reach this dialog.
    AdvHelper::removeGiftDelegate(this);
    BaseDialog::onExit();
}
