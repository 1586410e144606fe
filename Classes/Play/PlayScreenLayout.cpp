// Building and tearing down the battle's layer.

#include "Base/AppManager.h"
#include "Base/MenuItemLabelEx.h"
#include "Base/MySprite.h"
#include "Base/Progress.h"
#include "Base/Sound.h"
#include "Base/Util.h"
#include "FBHelper/AdvHelper.h"
#include "Model/GameManager.h"
#include "Play/BattleLayout.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/FogBank.h"
#include "Play/Hud/GoalPanel.h"
#include "Play/Hud/ItemBar.h"
#include "Play/Hud/TopPanel.h"
#include "Play/PlayScreen.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"

using namespace engine;
using namespace battle;

namespace {

// Builds the battle's nodes when the layer is created and drops the screen's hold on them when it
// is destroyed. onCreateLayer sets the state to Intro at step Start, then adds ground, board,
// panels and fighters, where later steps use nodes made by earlier ones. The last action, the top
// panel's slide, ends in onChangeAniState and so sets the intro going. Effects share one node
// name, which lets removeEffects find them without a list.
constexpr int kLevelsPerGround = 12;
constexpr float kSlideInSeconds = 0.7F;
constexpr char kEffectName[] = "effect";

}  // namespace

void PlayScreen::onCreateLayer(BaseLayer* /*layer*/) {
    Progress::hide();
    playSoundBg(Sfx::BattleMusic);
    state_ = BattleState::Intro;
    aniStep_ = AniStep::Start;

    // An empty node that carries timers and delays. They can be stopped by tag or all together
    // without touching the actions of visible nodes.
    timeline_ = add(make<Node>(), {});
    addGround();
    initNewBoard();
    // Must exist before addControls, which takes the pause button's scale from it.
    topPanel_ = add(make<TopPanel>(), {0, 1311}, kZTopPanel);
    addControls();
    // Null in online battles, so code that also runs there has to test it, as rePlay does.
    goalPanel_ = online_ ? nullptr
                         : add(make<GoalPanel>(*GameManager::Instance()->getLevelMap(level_)), {720, kBarY},
                               kZUnderPieces);
    createPlayer();
    createBoss();
    // A sheet can arrive late. The weak reference does not keep the screen alive for it, and a
    // sheet that finds the screen gone or no longer live is dropped.
    effectAssets_ = effects::loadAssets([self = Weak<PlayScreen>(this)](Texture* sheet) {
        if (self && self->isLive() && sheet) self->effectAssets_.emplace_back(sheet);
    });
    fog_ = add(make<FogBank>(), {}, kZClouds);
    marker_ = add(MySprite::create(Pic::SelectionMarker), {}, kZUnderPieces);
    clearSelection();

    // When the panel has come down from 1311 to 1200, thenStep moves the intro from Start to First
    // and the curtain is raised. Without that call the intro would stay at Start.
    topPanel_->runAction(thenStep(act::moveTo(kSlideInSeconds, {0, 1200})));
}

void PlayScreen::addGround() {
    // Integer division: levels 0 to 11 share ground 0, and level 12 is the first on ground 1.
    add(MySprite::create(battleGroundPic(level_ / kLevelsPerGround)), {360, 600}, kZGround);

    Sprite* frame = add(MySprite::create(Pic::Board), {744, 25}, kZGround);
    frame->setAnchor(anchor::kBottomLeft);
    // Begins transparent at x 744. The fade and the move take the same time, so the frame is fully
    // visible just as it stops at x 20.
    frame->setOpacity(0);
    frame->runAction(act::together({act::moveTo(kSlideInSeconds, {20, 25}), act::fadeIn(kSlideInSeconds)}));

    curtain_ = add(MySprite::create(Pic::BoardSweep), {}, kZOverBoard);
    curtain_->setAnchor(anchor::kBottomLeft);
    // Stays hidden until raiseCurtain. The same sprite serves the intro, a new board and a replay.
    curtain_->setVisible(false);
}

void PlayScreen::addControls() {
    Menu* menu = add(make<Menu>(), {}, kZButtons);
    auto* pauseButton = MenuItemLabelEx::create(MySprite::create(Pic::PauseButton), [this] { onClick(); });
    menu->add(pauseButton, {680, 1060})->setScale(topPanel_->scale());

    // Taken by reference to change the model's own slots, before addSlots is given them.
    for (ItemSlot& slot : modelOf(Side::Left).slots) {
        if (!isValid(slot.item)) slot.count = 0;
    }
    itemBar_ = add(make<ItemBar>(), {0, kBarY}, kZUnderPieces);
    itemBar_->addSlots(*menu, modelOf(Side::Left).slots, [this](int slot) { onItemSlot(slot); });
}

void PlayScreen::createPlayer() {
    playerFighter_ = addFighter(Side::Left, false, GameManager::Instance()->currentHeroIndex());
    setInfoPlayer();
}

void PlayScreen::createBoss() {
    // An online rival is drawn as a hero, not as a boss, so its index is read against the hero
    // table.
    rivalFighter_ = addFighter(Side::Right, !online_, modelOf(Side::Right).hero);
    setInfoBoss();
}

BaseHero* PlayScreen::addFighter(Side side, bool isBoss, int index) {
    const GameManager& game = *GameManager::Instance();
    // An index beyond the table becomes the nearest valid one: -1 gives the first look, and too
    // high a number gives the last.
    index = std::clamp(index, 0, (isBoss ? kBossCount : kHeroCount) - 1);
    const UIHeroConfig& look = isBoss ? game.bossLook(index) : game.heroLook(index);

    // The rival of a land's last level is its boss at its grandest.
    const bool lastStand =
        isBoss && !tutorial_ && GameManager::Instance()->getLevelMap(level_)->bossLevel == kLevelsPerBoss - 1;
    BaseHero* fighter = Util::reScaleSprite(BaseHero::createHero(side, isBoss, index, look.scale, lastStand));
    fighter->prepareStrikes();
    fighter->add(MySprite::create(Pic::FighterShadow), {look.shadowX, look.shadowY}, -1);
    fighter->setFireCb(
        [this, side](FireReport report, const Strike& strike) { onFireReport(side, report, strike); });
    addChild(fighter, side == Side::Left ? kZPlayer : kZRival);
    // Read after reScaleSprite has set the size. vanish shrinks the fighter to almost nothing, and
    // restartBoard needs this value to bring it back.
    guardOf(side).fullScale = fighter->scale();
    return fighter;
}

Node* PlayScreen::addEffect(Node* node, Vec2 position, int z, int tag) {
    markAsEffect(node, tag);
    return add(node, position, z);
}

// removeEffects goes by the name alone. The tag is for finding one particular effect, such as the
// sign for no moves.
void PlayScreen::markAsEffect(Node* node, int tag) {
    node->setName(kEffectName);
    node->setTag(tag);
}

void PlayScreen::removeEffects() {
    // Loops over a copy, because removeFromParent changes the layer's own list of children.
    for (Node* child : std::vector(getLayer()->children())) {
        if (child->name() == kEffectName) child->removeFromParent();
    }
}

void PlayScreen::onDesTroyLayer() {
    BaseScreen::onDesTroyLayer();
    AdvHelper::hideBanner();
    stopSoundBg();
    // These are plain pointers that do not keep the pieces alive, so none may be left once the
    // layer is torn down.
    pieces_.clear();
    boardCopies_.clear();
    effectAssets_.clear();
    chains_.clear();
    lasersRunning_ = 0;
    heldReports_.clear();
    collected_.clear();
}
