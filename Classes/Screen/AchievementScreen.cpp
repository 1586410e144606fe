/*
 * Shows two goal lists in one frame and lets two tab buttons choose which is visible. Both lists
 * are built with the layer and stay in place, so `selectTab` only swaps button pictures and
 * visibility. A claim comes back from a list through `showPaid`, which sends one burst per gift to
 * the header and then refreshes the amounts. `showUntilTouched` adds a panel under a tag, by which
 * the next touch finds and removes it.
 */
#include "Screen/AchievementScreen.h"

#include "Base/Sound.h"
#include "Base/Ui.h"
#include "Dialog/RewardCell.h"
#include "Screen/AchievementView.h"
#include "Screen/MissionView.h"

using namespace engine;

namespace {

constexpr int kChestPanelTag = 11;
constexpr Rect kTabPicture{0, 0, 150, 81};

using Tab = AchievementScreen::Tab;

struct TabLook {
    Tab tab;
    Txt caption;
    float x;
    Pic resting;
    Pic selected;
};
// Entry i describes the button in `tabs_[i]`, so both arrays need the same length. The buttons are
// 330 wide: centred at 195 and 525, they meet at 360, the middle of the 720 wide panel.
constexpr std::array<TabLook, 2> kTabs{{
    {Tab::Missions, Txt::DailyMissions, 195, Pic::TabLeft, Pic::TabLeftSelected},
    {Tab::Achievements, Txt::Achievements, 525, Pic::TabRight, Pic::TabRightSelected},
}};

}  // namespace

void AchievementScreen::onCreateLayer(BaseLayer* layer) {
    layer->add(ui::picture(Pic::ListBackground), kScreenCentre);
    Node* panel = Util::reScaleSprite(ui::nineSlice(Pic::PopupPanel, ui::kPanelInsets, {720, 1040}));
    layer->add(panel, kScreenCentre);
    addHeader(HeaderForm::achievements());
    createTable(panel);
    createSelectTab(panel);
    // A new layer starts on the missions, whatever tab was open before. As `tab_` already equals
    // the argument, `selectTab` plays no click.
    tab_ = Tab::Missions;
    selectTab(tab_);
}

void AchievementScreen::createTable(Node* panel) {
    panel->add(ui::label(Txt::Achievements, 34), {360, 990});
    Node* frame = panel->add(ui::innerPanel({680, 780}), {360, 840});
    achievements_ = frame->add(AchievementView::create(this), {20, 20});
    missions_ = frame->add(MissionView::create(this), {20, 20});
}

void AchievementScreen::createSelectTab(Node* panel) {
    Menu* menu = ui::addMenu(panel);
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const TabLook& look = kTabs[i];
        Node* face = ui::nineSlice(look.resting, {20, 22, 110, 37}, {330, 90});
        ui::addCentred(face, ui::label(look.caption, 34));
        auto* button = MenuItemLabelEx::create(face, [this, tab = look.tab] { selectTab(tab); });
        tabs_[i] = menu->add(button, {look.x, 895});
    }
}

void AchievementScreen::selectTab(Tab tab) {
    if (std::exchange(tab_, tab) != tab) playSoundEffect(Sfx::Click);
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const Pic face = kTabs[i].tab == tab ? kTabs[i].selected : kTabs[i].resting;
        tabs_[i]->content<NineSlice>()->setFrame(MySprite::createSpriteFrame(face, kTabPicture));
    }
    missions_->setVisible(tab == Tab::Missions);
    achievements_->setVisible(tab == Tab::Achievements);
}

void AchievementScreen::getGift(AchievementType type) {
    // The list belongs to the layer, so it may be reached only while the screen is live.
    if (isLive()) achievements_->getGift(type);
}

void AchievementScreen::showPaid(const std::vector<Item4Play>& gifts) {
    for (const Item4Play& gift : gifts) aniadd(gift.kind, {}, rewardPic(gift.kind, gift.id));
    updateUI(Currency::None, {});
}

void AchievementScreen::aniadd(RewardKind kind, Vec2 /*start*/, Pic picture) {
    // Rewards and currencies number gold and gems the other way round.
    Currency panel = static_cast<Currency>(kind);
    if (kind == RewardKind::Gold) panel = Currency::Gold;
    if (kind == RewardKind::Gem) panel = Currency::Gem;
    // The remaining kinds keep their number, and the header sends any above 3 to its last burst
    // target.
    sweepHeader(panel, picture);
}

Node* AchievementScreen::getGiftNode(const Item4Play& gift) {
    return make<RewardCell>(rewardPic(gift.kind, gift.id), gift.amount, RewardCell::AmountPlace::Corner);
}

void AchievementScreen::showUntilTouched(Node* panel) {
    add(panel, kScreenCentre, 0, kChestPanelTag);
    // The screen hears no touch that a button takes, and the buttons behind the panel must take none.
    panel->listen({.touchBegan =
                       [this, panel](const Touch& touch) {
                           // Asked first, because `onTouchBegan` removes the panel. A touch
                           // outside closes it too but yields false, so it is not swallowed.
                           const bool covered = panel->containsWorldPoint(touch.location);
                           return onTouchBegan(touch) && covered;
                       },
                   .swallowsTouches = true});
}

bool AchievementScreen::onTouchBegan(const Touch& /*touch*/) {
    removeChildByTag(kChestPanelTag);
    return true;
}
