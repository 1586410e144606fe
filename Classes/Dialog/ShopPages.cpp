/*
 * Carries out a trade or video choice made on a shop page; buy() comes first, so the screen is
 * refreshed only after a trade that went through.
 */
#include "Dialog/ShopPages.h"

#include "Base/Toast.h"

using namespace engine;

namespace {

constexpr float kToastSeconds = 1.5F;

}  // namespace

void ShopPage::onVideoChosen() {
    screen_->showgift(videoBonus().currency);
}

void GoldData::onTradeChosen(const Goods& goods, Vec2 corner) {
    if (goods.buy()) screen_->updateUI(Currency::Gold, corner + kBurstStart);
}

void ItemData::onTradeChosen(const Goods& goods, Vec2 /*corner*/) {
    if (!goods.buy()) return showNotEnoughGems();
    screen_->updateUI(Currency::None, {});
    Toast::show("Buy Item success", kToastSeconds);
}
