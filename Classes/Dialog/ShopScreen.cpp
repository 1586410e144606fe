/*
 * Builds the shop's panel, tab strip, header and three page grids, and keeps one grid in view. A
 * tab button or a header panel leads to showTab, which moves the grids, records the new tab and
 * recolours the captions. Trades come back from the pages through updateUI, which has the header
 * play a burst or a sweep. Video requests go out through showgift, and onShowGift pays the bonus
 * of the page remembered in pendingVideo_.
 */
#include "Dialog/ShopScreen.h"

#include "Base/Sound.h"
#include "Base/Ui.h"
#include "FBHelper/RewardedVideo.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

using Tab = ShopScreen::Tab;

constexpr std::array kTabs{Tab::Gems, Tab::Gold, Tab::Items};
constexpr std::array kCaptions{Txt::ShopGems, Txt::ShopGold, Txt::ShopItems};
constexpr Size kTabSize{155, 81};
constexpr Color kCaptionShown{253, 224, 86, 250};
constexpr Color kCaptionResting{250, 250, 250, 250};

constexpr float kPageX = 40.5F;
constexpr float kPageY = 180;
constexpr float kOffRight = kDesignSize.width;
constexpr float kSlideSeconds = 0.2F;

/// Behind the header's menu, which holds the tab buttons.
constexpr int kBackZ = -1;

// Has to be asked before page() whenever a tab comes from a currency or a caller, because page()
// indexes the array unchecked.
bool exists(Tab tab) {
    return tab >= Tab::Gems && tab <= Tab::Items;
}

Tab tabOf(Currency kind) {
    return static_cast<Tab>(kind);
}

// Centre of a tab, one tab width apart: Items is number 2, so its x is 127.5 + 2 * 155 = 437.5.
Vec2 placeOf(Tab tab) {
    return {127.5F + kTabSize.width * static_cast<float>(tab), 920};
}

}  // namespace

ShopScreen::ShopScreen(Tab tab) : tab_(exists(tab) ? tab : Tab::Gems) {}

void ShopScreen::onCreateLayer(BaseLayer* /*layer*/) {
    addPanel();
    addTabStrip();
    // The header must exist before the tab buttons, which are added to it; captions and grids must
    // exist before showTab, which uses both.
    addHeader(HeaderForm::shop());
    header()->setPanelHandler([this](Currency kind) { showTab(tabOf(kind), true); });
    for (Tab tab : kTabs) addTabButton(tab);
    createLayerGem();
    createLayerGold();
    createLayerItem();
    showTab(tab_, false);
}

void ShopScreen::onDesTroyLayer() {
    BannerScreen::onDesTroyLayer();
    AdvHelper::removeGiftDelegate(this);
}

void ShopScreen::addPanel() {
    add(ui::picture(Pic::ShopBackground), kScreenCentre, kBackZ);
    Node* panel = ui::nineSlice(Pic::PopupPanel, ui::kPanelInsetsWide, {680, 950}, anchor::kBottomLeft);
    add(panel, {20, 120}, kBackZ)->add(ui::label("SHOP", 34), {340, 895});
}

void ShopScreen::addTabStrip() {
    constexpr Rect kMiddlePart{50, 0, 150, 81};
    for (Tab tab : kTabs) {
        NineSlice* backing =
            tab == Tab::Gems ? MySprite::createUiScale(kMiddlePart, Pic::ShopTab)
                             : MySprite::createUiScale(Pic::ShopTab, kMiddlePart, Rect(kMiddlePart.size()));
        add(backing, placeOf(tab), kBackZ)->setSize(kTabSize);
    }
    for (Tab tab : kTabs) {
        add(make<ColorLayer>(Color{40, 124, 167, 250}, Size{1.5F, 79}),
            {placeOf(tab).x + kTabSize.width / 2, 880.5F}, kBackZ);
    }
    indicator_ = add(ui::picture(Pic::ShopTabSelected), placeOf(Tab::Gems), kBackZ);
}

void ShopScreen::addTabButton(Tab tab) {
    auto* face = make<Node>();
    face->setSize({155, 80});
    page(tab).caption = face->add(ui::outlined(kCaptions[static_cast<std::size_t>(tab)], 34), {75.5F, 43});
    header()->add(Util::reScaleSprite(ui::button(face, [this, tab] { showTab(tab, true); })), placeOf(tab));
}

void ShopScreen::addPage(Tab tab) {
    page(tab).grid = add(page(tab).shelf->createGrid(680), {kOffRight, kPageY});
}

void ShopScreen::showTab(Tab tab, bool animated) {
    if (!exists(tab)) return;
    // Runs while tab_ still names the page being left; setting tab_ first would make both pages
    // the same.
    if (header()) placePages(tab, animated);
    tab_ = tab;
    if (header()) markTab();
}

void ShopScreen::placePages(Tab next, bool animated) {
    if (animated && next == tab_) return;
    Node* leaving = page(tab_).grid;
    Node* arriving = page(next).grid;
    // Either may still be on its way from the change before.
    leaving->stopAllActions();
    arriving->stopAllActions();
    if (animated) {
        arriving->setX(kOffRight);
        arriving->runAction(act::moveTo(kSlideSeconds, {kPageX, kPageY}));
        leaving->runAction(act::moveTo(kSlideSeconds, {-kOffRight, kPageY}));
    } else {
        // On opening, both pointers are the same grid, so it is moved out and then in; the reverse
        // order would leave the page off screen.
        leaving->setX(kOffRight);
        arriving->setX(kPageX);
    }
}

void ShopScreen::markTab() {
    for (Tab tab : kTabs) page(tab).caption->setTextColor(tab == tab_ ? kCaptionShown : kCaptionResting);
    // The other tabs use a part 169 wide, which is scaled by 155 / 169, about 0.92, to fit the
    // tab; the Gems part needs no scaling.
    const Rect part = tab_ == Tab::Gems ? Rect(kTabSize) : Rect{50, 0, 169, 81};
    MySprite::setTexture(indicator_, Pic::ShopTabSelected, part);
    indicator_->setScaleX(kTabSize.width / part.width);
    indicator_->setPosition(placeOf(tab_));
}

void ShopScreen::updateUI(Currency kind, Vec2 from) {
    BannerScreen::updateUI(kind, from);
    aniadd(kind, from);
}

void ShopScreen::aniadd(Currency kind, Vec2 from) {
    if (!header() || !exists(tabOf(kind))) return;
    if (tabOf(kind) == tab_) {
        header()->flyFrom(from, kind);
    } else {
        header()->sweep(kind);
    }
}

void ShopScreen::showgift(Currency kind) {
    // A refused request must not change what the video already under way will pay.
    const Tab before = std::exchange(pendingVideo_, tabOf(kind));
    // A currency without a page never reaches the request, and either refusal puts the earlier tab
    // back.
    if (!exists(pendingVideo_) || !offerRewardedVideo(this)) pendingVideo_ = before;
}

void ShopScreen::onShowGift(AdEvent type, int /*value*/) {
    if (type != AdEvent::Rewarded) return;
    const Page& paying = page(pendingVideo_);
    const Goods& bonus = paying.shelf->videoBonus();
    // Paid before the header is looked at, so a missing header costs only the sound and the burst,
    // not the bonus.
    bonus.grant();
    if (!header()) return;

    // The burst starts from the last cell of the paying page; if the grid has no such cell at
    // hand, it starts from the zero point.
    const TableViewCell* cell =
        paying.grid->cellAtIndex(paying.shelf->numberOfCellsInTableView(paying.grid) - 1);
    playSoundEffect(Sfx::Coins);
    updateUI(bonus.currency, cell ? GoodsShelf::cornerOf(paying.grid, cell) + Vec2{106.5F, 190} : Vec2{});
}
