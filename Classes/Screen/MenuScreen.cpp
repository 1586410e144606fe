/*
 * Builds the main menu and sends its taps on, either to another screen by way of `slideTo` or to a
 * dialog over this one. Notice badges pair a mark with a test that is asked again on every update,
 * so they follow the saved state without being told of changes. Once the layer is up, tutorials
 * come before the daily gift, and at most one of these is started on top of another's absence. The
 * buttons share `menu_`, which lives as long as the layer.
 */
#include "Screen/MenuScreen.h"

#include "Base/AppManager.h"
#include "Base/Sound.h"
#include "Base/Ui.h"
#include "Dialog/DailyGiftDialog.h"
#include "Dialog/GiftCodeDialog.h"
#include "Dialog/MenuSettingDialog.h"
#include "Dialog/OnlineGiftDialog.h"
#include "Dialog/ProfileDia.h"
#include "Dialog/ShopScreen.h"
#include "FBHelper/AdvHelper.h"
#include "Model/GameManager.h"
#include "Model/MissionManager.h"
#include "Play/Tutorial/TutorialManager.h"
#include "Screen/AchievementScreen.h"
#include "Screen/HeroScreen.h"
#include "Screen/Landmarks.h"
#include "Screen/RankScreen.h"
#include "Screen/SelectMapScreen.h"
#include "Screen/SpinScreen.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kAvatarZ = 1;
constexpr int kSmallButtonZ = 2;
constexpr int kComingSoonZ = 5;

void slideTo(BaseScreen* screen) {
    AppManager::getInstance()->switchScreenWithAni(screen);
}

Node* makeExperienceBar(int level) {
    const GameManager* game = GameManager::Instance();
    auto* track = ui::picture(Pic::ExperienceTrack, anchor::kLeft);
    // Cast before dividing, as whole numbers would give 0 until the level is full: 30 of 120 is
    // 0.25, and the bar gets 25 percent.
    const float share = static_cast<float>(game->getxp()) / static_cast<float>(game->getxpNeed4Level());
    track->add(ui::bar(Pic::ExperienceFill, share * 100), {0, track->height() / 2});
    ui::addCentred(track, ui::outlined(format("Level %d", level + 1), 22, {.font = ui::kFontMedium}));
    return track;
}

}  // namespace

void MenuScreen::onCreateLayer(BaseLayer* layer) {
    layer->add(ui::picture(Pic::MenuBackground), kScreenCentre);
    addHeader(HeaderForm::menu());
    addAvatarBlock();
    // Must come before the landmarks and the small buttons, which are added to it.
    menu_ = ui::addMenu(layer);
    addLandmarks();
    createBtnTop();
    createBtnBottom();
    addHostField();
}

void MenuScreen::addAvatarBlock() {
    const PlayerModel& player = AppManager::getInstance()->player();
    // The panel carries the rest, so that the block holds together in a stretched view.
    Node* panel = add(Util::reScaleSprite(ui::picture(Pic::MenuAvatarPanel, anchor::kTopLeft)), {3, 1110});

    auto* avatar = ui::button(Pic::MenuAvatar, [] { ProfileDia::create()->show(); });
    // The avatar gets a menu of its own inside the panel, so that it moves and scales with the
    // panel rather than with `menu_`.
    ui::addMenu(panel, kAvatarZ)->add(avatar, {avatar->width() / 2 + 12, panel->height() / 2 - 10});
    ui::addCentred(avatar, ui::picture(Pic::MenuAvatarRing));

    // Just past the avatar's right edge, measured from its centre. With an avatar 100 wide the
    // centre is at 62, the edge at 112 and the text starts at 117. The bar goes above this line
    // and the name below it.
    const Vec2 beside = avatar->position() + Vec2(avatar->width() * 0.55F, 0);
    Node* name = ui::outlined(player.displayName, 26, {.anchor = anchor::kLeft, .box = {200, 30}});
    panel->add(name, beside - Vec2(0, avatar->height() / 4));
    panel->add(makeExperienceBar(player.playerLevel), beside + Vec2(0, avatar->height() * 0.22F));
}

void MenuScreen::addLandmarks() {
    addLandmark(landmarks::play(Pic::MenuPlay), landmarks::kPlayPlace,
                [] { slideTo(SelectMapScreen::create()); });
    addLandmark(landmarks::withSign(Pic::MenuShop, Pic::CaptionPlate, 80, Txt::Shop), {120, 650},
                [] { slideTo(ShopScreen::create()); });
    auto* versus = addLandmark(landmarks::withSign(Pic::MenuVersus, Pic::CaptionPlateWide, 100, Txt::Versus),
                               {460, 860}, [this] { checkGotopvp(); });
    // Keeps the picture in its full colours while the button is disabled; the label laid over it
    // tells the player why it does not react.
    versus->setDisabledColor(colors::kWhite);
    versus->setEnabled(false);
    add(Util::reScaleSprite(ui::label("COMING SOON", 30)), versus->position(), kComingSoonZ);
}

MenuItem* MenuScreen::addLandmark(Node* face, Vec2 position, std::function<void()> onTap) {
    return menu_->add(Util::reScaleSprite(ui::button(face, std::move(onTap))), position);
}

// Without a caption the button is just its picture, as in the bottom row. The caption is a child
// of the button, so it is scaled along with it.
MenuItem* MenuScreen::createBtn(Pic picture, std::optional<Txt> caption, Vec2 position,
                                std::function<void()> onTap) {
    auto* button = Util::reScaleSprite(ui::button(picture, std::move(onTap)));
    if (caption) button->add(ui::outlined(*caption, 25), {button->width() / 2, 0});
    return menu_->add(button, position, kSmallButtonZ);
}

void MenuScreen::createBtnTop() {
    createBtn(Pic::MenuSettings, Txt::MenuSettings, {650, 1050}, [this] { setting(); });
    auto* daily = createBtn(Pic::MenuDailyGift, Txt::MenuDailyGift, {540, 1050}, [this] { dailyGift(); });
    auto* online = createBtn(Pic::MenuOnlineGift, Txt::MenuOnlineGift, {430, 1050}, [this] { onlineGift(); });
    createBtn(Pic::MenuGiftCode, Txt::GiftCode, {650, 930}, [this] { giftCode(); });

    createNoti(online, [] { return GameManager::Instance()->getStatusOnlineGift() == 0; });
    createNoti(daily, [] { return GameManager::Instance()->isRcvDailygift(); });
}

void MenuScreen::createBtnBottom() {
    createBtn(Pic::MenuHeroes, {}, landmarks::kHeroesPlace, [] { slideTo(HeroScreen::create()); });
    createBtn(Pic::MenuRankings, {}, {270, 80}, [this] { rank(); });
    auto* achievements = createBtn(Pic::MenuAchievements, {}, {450, 80}, [this] { achievement(); });
    auto* wheel = createBtn(Pic::MenuWheel, {}, {630, 80}, [this] { spin(); });

    createNoti(achievements, [] {
        MissionManager* missions = MissionManager::getInstance();
        return missions->checkNotiAchievement() || missions->checkNotiMission();
    });
    createNoti(wheel, [] { return GameManager::Instance()->getTurnSpin() > 0; });
}

// `isDue` is a plain function pointer, so a test cannot capture anything and has to reach its
// state through the singletons. It is kept and called on every update, so it should be cheap and
// change nothing.
void MenuScreen::createNoti(Node* button, bool (*isDue)()) {
    // Near the top right corner: on a button of 100 by 80 the badge sits at 90, 72.
    const Vec2 corner = Vec2(button->width(), button->height()) * 0.9F;
    badges_.push_back({button->add(ui::picture(Pic::NoticeBadge), corner, 0, kBadgeTag), isDue});
    // Sets the new badge at once, so that it is not visible by mistake until the next update.
    updateNoti();
}

void MenuScreen::updateNoti() {
    for (const Badge& badge : badges_) badge.mark->setVisible(badge.isDue());
}

void MenuScreen::onLayerCreated() {
    HeaderScreen::onLayerCreated();
    AdvHelper::hideBanner();
    TutorialManager* tutorials = TutorialManager::getInstance();
    tutorials->showFirstTutorial();
    // Asked again after each step, since the call before may have opened a tutorial that the next
    // one would cover.
    if (!tutorials->isShowing()) tutorials->showTutHero();
    if (!tutorials->isShowing()) offerDailyGift();
}

void MenuScreen::offerDailyGift() {
    AppManager* app = AppManager::getInstance();
    // The flag is used up only when the gift is really offered. If none is due, or a tutorial is
    // in the way, a later visit to the menu can still offer it.
    if (!app->firstMenuVisit || !GameManager::Instance()->isRcvDailygift()) return;
    app->firstMenuVisit = false;
    playSoundEffect(Sfx::Click);
    dailyGift();
}

void MenuScreen::onUpdate(float /*dt*/) {
    updateNoti();
}

void MenuScreen::onDesTroyLayer() {
    HeaderScreen::onDesTroyLayer();
    awaitsGamesLogin_ = false;
    removeHostField();
    // The marks belong to the layer that is going; left in the list, they would be touched by the
    // next `updateNoti`.
    badges_.clear();
    menu_ = nullptr;
}

void MenuScreen::updateUI(Currency kind, Vec2 start) {
    HeaderScreen::updateUI(kind, start);
    // A reward may have changed what is due, so the badges are set here without waiting for the
    // next update.
    updateNoti();
    // With `Currency::None` the amounts are rewritten and nothing is swept across the header.
    if (kind != Currency::None) aniadd(kind, start, Pic::None);
}

void MenuScreen::createpeff(Node* node, Vec2 position, bool follows, Texture* texture) {
    ParticleConfig sparkle = ParticleConfig::sun();
    sparkle.space = follows ? ParticleSpace::Grouped : ParticleSpace::Free;
    sparkle.texture = texture;
    node->add(make<ParticleSystem>(sparkle), position);
}

void MenuScreen::setting() {
    MenuSettingDialog::create()->show();
}

void MenuScreen::dailyGift() {
    DailyGiftDialog::create()->show();
}

void MenuScreen::onlineGift() {
    OnlineGiftDialog::create()->show();
}

void MenuScreen::giftCode() {
    GiftCodeDialog::create()->show();
}

void MenuScreen::rank() {
    slideTo(RankScreen::create());
}

void MenuScreen::achievement() {
    slideTo(AchievementScreen::create());
}

void MenuScreen::spin() {
    slideTo(SpinScreen::create());
}
