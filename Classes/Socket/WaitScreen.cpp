/*
 * Builds the waiting room's view from the shared player and rival models. `onCreateLayer` makes
 * the header, both contender views and the tray, and `setinfohero` and `updateUI` later redraw
 * them, so neither can run before it. The views do not follow the models on their own: whoever
 * changes the rival calls `setinfohero`.
 */
#include "Socket/WaitScreen.h"

#include "Base/AppManager.h"
#include "Base/Ui.h"
#include "FBHelper/AdvHelper.h"
#include "Model/GameManager.h"
#include "Screen/CurrencyHeader.h"
#include "Socket/ContenderView.h"
#include "Socket/ItemTray.h"
#include "Socket/SendData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

FighterStats statsOf(const PlayerModel& model) {
    FighterStats stats;
    stats.attack = static_cast<float>(model.baseAttack);
    stats.defense = static_cast<float>(model.baseDefense);
    stats.hp = static_cast<float>(model.baseHp);
    return stats;
}

}  // namespace

WaitScreen* WaitScreen::create() {
    // A leftover request for a rematch would make `onLayerCreated` offer the old rival instead of
    // searching for a new one.
    GameManager::Instance()->versus.rivalAgain = false;
    return make<WaitScreen>();
}

void WaitScreen::onCreateLayer(BaseLayer* /*layer*/) {
    AdvHelper::hideBanner();
    AppManager& app = *AppManager::getInstance();
    // Emptied before the tray is built on these same slots, so each visit starts with nothing
    // packed.
    app.player().slots = {};

    // An empty node that carries only the pending step. `after` can thus stop all of its actions
    // without touching other animations.
    timeline_ = add(make<Node>(), {});
    add(ui::picture(Pic::ShopBackground), kScreenCentre);
    header_ = CurrencyHeader::addTo(this, HeaderForm::waitingRoom());
    // `app` is a reference to the manager itself, so the capture outlives this function.
    header_->backButton()->setCallback(ui::clicking([this, &app] {
        app.sendMessage(SendData::createMsgExitTB());
        finish();
    }));
    addStakeBar();
    addContenders();
    tray_ = add(make<ItemTray>(app.player().slots), {});
}

void WaitScreen::addStakeBar() {
    Node* bar = add(ui::picture(Pic::VersusBacking, anchor::kTopLeft), {0, 1117});
    bar->add(ui::outlined("Bet:", 26, {.anchor = anchor::kLeft}), {260, 44});
    bar->add(ui::outlined(std::to_string(GameManager::Instance()->versus.stake), 26), {360, 44});
    bar->add(Util::reScaleSprite(ui::picture(Pic::Gold, anchor::kRight)), {468, 44});
}

void WaitScreen::addContenders() {
    for (const float x : {185.F, 535.F}) {
        add(ui::picture(Pic::VersusPedestal), {x, 635});
        createpeff({x, 644});
    }
    const PlayerModel& player = AppManager::getInstance()->player();
    playerView_ = add(make<ContenderView>(Side::Left), {});
    // The player's gold comes from `GameManager`, while a rival's is read from its model.
    playerView_->show(player, GameManager::Instance()->getGold(), statsOf(player));
    rivalView_ = add(make<ContenderView>(Side::Right), {});
}

void WaitScreen::createpeff(Vec2 point) {
    constexpr ColorF kMagenta{0.933F, 0.192F, 0.961F, 1};
    ParticleConfig glitter = ParticleConfig::sun();
    glitter.space = ParticleSpace::Relative;
    glitter.texture = textures().load("conf/Particles/stars.png");
    glitter.gravity = {0, 60};
    glitter.speed = {15, 5};
    glitter.radialAcceleration = {1};
    glitter.angle = {360, 360};
    glitter.life = {1.7F, 0.9F};
    glitter.startSize = {25, 10};
    glitter.startColor = {kMagenta, kMagenta};
    // The same magenta at zero opacity, so the glitter fades out instead of darkening.
    glitter.endColor.base = {kMagenta.r, kMagenta.g, kMagenta.b, 0};
    add(make<ParticleSystem>(glitter), point);
}

void WaitScreen::setinfohero() {
    const PlayerModel& rival = AppManager::getInstance()->rival();
    if (rival.userName.empty()) {
        // View and tray are cleared together, or the items of a departed rival would stay on show.
        rivalView_->clear();
        tray_->showRival({});
    } else {
        rivalView_->show(rival, rival.gold, statsOf(rival));
        tray_->showRival(rival.slots);
    }
}

void WaitScreen::updateUI(Currency /*kind*/, Vec2 /*start*/) {
    // The views belong to the layer, so they are not touched once the screen is no longer live.
    // Any currency redraws the gold, as the arguments are ignored.
    if (!isLive()) return;
    header_->refresh();
    playerView_->showGold(GameManager::Instance()->getGold());
}
