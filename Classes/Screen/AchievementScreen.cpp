#include "Screen/AchievementScreen.h"

#include "Base/AppManager.h"
#include "Base/Sound.h"
#include "Base/Ui.h"
#include "Dialog/RewardCell.h"
#include "FBHelper/AdvHelper.h"
#include "Screen/AchievementView.h"
#include "Screen/MissionView.h"

using namespace engine;

namespace {

constexpr int kChestPanelTag = 11;
constexpr Rect kTabPicture{0, 0, 150, 81};

struct TabLook {
    Txt caption;
    float x;
    Pic resting;
    Pic selected;
};
constexpr std::array<TabLook, AchievementScreen::kTabCount> kTabs{{
    {Txt::DailyMissions, 195, Pic::TabLeft, Pic::TabLeftSelected},
    {Txt::Achievements, 525, Pic::TabRight, Pic::TabRightSelected},
}};

}  // namespace

void AchievementScreen::onCreateLayer(BaseLayer* layer) {
    layer->add(ui::picture(Pic::ListBackground), kScreenCentre);
    Node* panel = Util::reScaleSprite(ui::nineSlice(Pic::PopupPanel, ui::kPanelInsets, {720, 1040}));
    layer->add(panel, kScreenCentre);
    header_ = CurrencyHeader::addTo(this, HeaderForm::achievements());
    createTable(panel);
    createSelectTab(panel);
    tab_ = kMissionsTab;
    selectTab(tab_);
}

void AchievementScreen::createTable(Node* panel) {
    panel->add(ui::label(Txt::Achievements, 34), {360, 990});
    Node* frame =
        panel->add(ui::nineSlice(Pic::InnerPanel, {25, 25, 50, 50}, {680, 780}, anchor::kTop), {360, 840});
    lists_[kAchievementsTab] = achievements_ = frame->add(AchievementView::create(this), {20, 20});
    lists_[kMissionsTab] = frame->add(MissionView::create(this), {20, 20});
}

void AchievementScreen::createSelectTab(Node* panel) {
    Menu* menu = ui::addMenu(panel);
    for (Tab tab : {kMissionsTab, kAchievementsTab}) {
        Node* face = ui::nineSlice(kTabs[tab].resting, {20, 22, 110, 37}, {330, 90});
        ui::addCentred(face, ui::label(kTabs[tab].caption, 34));
        tabs_[tab] =
            menu->add(MenuItemLabelEx::create(face, [this, tab] { selectTab(tab); }), {kTabs[tab].x, 895});
    }
}

void AchievementScreen::selectTab(Tab tab) {
    if (std::exchange(tab_, tab) != tab) playSoundEffect(Sfx::Click);
    for (Tab each : {kMissionsTab, kAchievementsTab}) {
        const Pic look = each == tab ? kTabs[each].selected : kTabs[each].resting;
        tabs_[each]->content<NineSlice>()->setFrame(MySprite::createSpriteFrame(look, kTabPicture));
        lists_[each]->setVisible(each == tab);
    }
}

void AchievementScreen::onLayerCreated() {
    BaseScreen::onLayerCreated();
    AdvHelper::showBanner();
}

void AchievementScreen::onDesTroyLayer() {
    BaseScreen::onDesTroyLayer();
    AdvHelper::hideBanner();
    achievements_ = nullptr;
    header_ = nullptr;
}

void AchievementScreen::updateUI(Currency /*kind*/, Vec2 /*start*/) {
    if (header_) header_->refresh();
}

void AchievementScreen::getGift(AchievementType type) {
    if (achievements_) achievements_->getGift(type);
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
    if (header_) header_->sweep(panel, picture);
}

Node* AchievementScreen::getGiftNode(const Item4Play& gift) {
    return make<RewardCell>(rewardPic(gift.kind, gift.id), gift.amount, RewardCell::AmountPlace::Corner);
}

void AchievementScreen::showUntilTouched(Node* panel) {
    add(panel, kScreenCentre, 0, kChestPanelTag);
    // The screen hears no touch that a button takes, and the buttons behind the panel must take none.
    panel->listen({.touchBegan =
                       [this, panel](const Touch& touch) {
                           const bool covered = panel->containsWorldPoint(touch.location);
                           return onTouchBegan(touch) && covered;
                       },
                   .swallowsTouches = true});
}

bool AchievementScreen::onTouchBegan(const Touch& /*touch*/) {
    removeChildByTag(kChestPanelTag);
    return true;
}

void AchievementScreen::onKeyReleased(Key key) {
    if (key == Key::Back) AppManager::getInstance()->finishApp();
}
