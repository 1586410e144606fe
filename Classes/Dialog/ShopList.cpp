/*
 * Sets up the shops for gems, gold and mana on one shared shelf. Each subclass supplies its goods
 * and a form of measurements, from which the base constructor opens the panel and sizes the grid.
 * A trade is settled at once, while a video's reward waits for the ad's result in onShowGift; both
 * then have AppManager update the currency shown.
 */
#include "Dialog/ShopList.h"

#include "Base/AppManager.h"
#include "FBHelper/RewardedVideo.h"

using namespace engine;

namespace {

constexpr float kCellHeight = 306;

}  // namespace

ShopListGem::ShopListGem() : ShopList(gemGoods(), {.title = "Gems"}) {}

ShopListGold::ShopListGold() : ShopList(goldGoods(), {.title = "Golds"}) {}

ShopListMana::ShopListMana()
    : ShopList(manaGoods(), {.title = "Mana",
                             .panelBottom = 370,
                             .panelHeight = 460,
                             .closeY = 775,
                             .gridBottom = 425,
                             .rows = 1,
                             .tradeBurst = kBurstStart,
                             .videoBurst = {126, 620}}) {}

ShopList* ShopList::createFor(Currency kind) {
    if (kind == Currency::Gold) return ShopListGold::create();
    if (kind == Currency::Mana) return ShopListMana::create();
    // Any currency other than gold and mana opens the gem shop.
    return ShopListGem::create();
}

ShopList::ShopList(GoodsList goods, const Form& form)
    : GoodsShelf(goods, {.cellHeight = kCellHeight}), form_(form) {
    openPanel(form.title, form.panelBottom, form.panelHeight, {645, form.closeY});
    add(createGrid(kCellHeight * static_cast<float>(form.rows)), {40.5F, form.gridBottom});
}

void ShopList::onVideoChosen() {
    offerRewardedVideo(this);
}

void ShopList::onTradeChosen(const Goods& goods, Vec2 corner) {
    if (!goods.buy()) return showNotEnoughGems();
    // A trade's burst starts from the chosen cell's corner, whereas a video's has a fixed place in
    // the form.
    AppManager::getInstance()->updateUI(goods.currency, corner + form_.tradeBurst);
}

void ShopList::onShowGift(AdEvent type, int /*value*/) {
    // Other ad events must not pay the bonus.
    if (type != AdEvent::Rewarded) return;
    videoBonus().grant();
    AppManager::getInstance()->updateUI(videoBonus().currency, form_.videoBurst);
}

void ShopList::onExit() {
    // Unregistered on the way out, so that a late ad result does not reach a dialog that has gone.
    AdvHelper::removeGiftDelegate(this);
    SlidingDialog::onExit();
}
