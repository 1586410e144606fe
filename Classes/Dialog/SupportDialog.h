#pragma once

#include "Base/BaseDialog.h"
#include "FBHelper/AdDelegates.h"
#include "Model/GameTypes.h"

class SelectMapDialog;

/// Says what a battle item does, over the briefing, and offers more of it: in the shop, or one for a video.
class SupportDialog : public BaseDialog, public AdsGiftDelegate {
public:
    static SupportDialog* create(BattleItem item, SelectMapDialog* briefing);
    SupportDialog(BattleItem item, SelectMapDialog* briefing);

    void back() { dismiss(); }
    /// Closes the briefing as well.
    void goShop();
    void watchVideo();
    void onShowGift(AdEvent type, int value) override;

protected:
    void onExit() override;

private:
    void init();

    BattleItem item_;
    engine::Weak<SelectMapDialog> briefing_;
};
