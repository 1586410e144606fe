/*
 * Builds a vertically scrolling world map, places a node for each level on it and turns a tap on a
 * node into a battle. Layer creation stacks the map pieces, adds the levels and scrolls to the
 * current one. A touch is converted from screen to map coordinates, its node is held in pressed_
 * while the finger stays near its start, and selectMap is called if it lifts over the same node.
 * The dialog opened there calls goPlayScreen, which charges for the battle before it changes
 * screen.
 */
#include "Screen/SelectMapScreen.h"

#include <algorithm>

#include "Base/AppManager.h"
#include "Base/Toast.h"
#include "Base/Ui.h"
#include "Dialog/RateDialog.h"
#include "Dialog/SelectMapDialog.h"
#include "FBHelper/AdvHelper.h"
#include "FBHelper/FIRHelper.h"
#include "Model/GameManager.h"
#include "ParserData/Res.h"
#include "Play/PlayScreen.h"
#include "Play/Tutorial/TutorialManager.h"
#include "Screen/Landmarks.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

constexpr Size kViewSize{720, 1120};
/// How far above the view's lower edge the current level is put.
constexpr float kCurrentLevelY = 600;
/// A finger that wanders further is no longer tapping.
constexpr float kTapSlack = 10;
constexpr float kPressedScale = 1.5F;
constexpr float kPressSeconds = 0.1F;
constexpr float kRefusalSeconds = 1.5F;

constexpr int kMapZ = 1;
constexpr int kMiddleStarZ = 2;
constexpr int kFlameZ = 4;

Node* makeCurrentNode() {
    const auto frames = Util::getlistFrame(Pic::LevelNodeCurrent, 1, 5, 120, 120);
    auto* node = make<Sprite>(frames.front());
    node->runAction(act::forever(act::animate(frames, 0.1F)));
    return node;
}

// The emission rate is worked out from a fresh fire preset, because flame.life has already been
// overwritten by then.
Node* makeFlame() {
    ParticleConfig flame = ParticleConfig::fire();
    flame.space = ParticleSpace::Grouped;
    flame.texture = MySprite::getTexttureCacle(Pic::ParticleMap);
    flame.startSize = {30, 25};
    flame.endSize = {5, 20};
    flame.life = {0.5F, 1.5F};
    flame.speed.base = 0;
    flame.source.spread = {10, 10};
    flame.gravity = {0, 100};
    // The preset's own rate, which a shorter life must not raise.
    flame.emissionRate = static_cast<float>(flame.capacity) / ParticleConfig::fire().life.base;
    return make<ParticleSystem>(flame);
}

}  // namespace

void SelectMapScreen::onCreateLayer(BaseLayer* /*layer*/) {
    addHeader(HeaderForm::levelMap());
    addTutorialButton();
    createScrollview();
    firstFrame_ = true;
}

void SelectMapScreen::addTutorialButton() {
    auto* button =
        ui::anchored(ui::button(landmarks::tutorial(), [this] { tutorial(); }), anchor::kBottomLeft);
    header()->add(Util::reScaleSprite(button), {50, 60});
}

void SelectMapScreen::createScrollview() {
    add(ui::anchored(MySprite::create(Pic::ListBackground, {0, 1100, 720, 100}), anchor::kTopLeft),
        {0, kDesignSize.height});

    scroll_ = add(make<ScrollView>(kViewSize), {}, kMapZ);
    scroll_->setDirection(ScrollView::Direction::Vertical);
    scroll_->setBounces(false);
    Size world;
    // The pieces stand on one another from the bottom up: the height summed so far is where the
    // next one starts.
    for (int i = 0; i < kWorldMapPieces; ++i) {
        const Node* piece = scroll_->add(ui::picture(worldMapPic(i), anchor::kBottomLeft), {0, world.height});
        world = {piece->width(), world.height + piece->height()};
    }
    scroll_->setContentSize(world);
    scroll_->setContentOffset({});
    createListMap();
}

void SelectMapScreen::createListMap() {
    GameManager* game = GameManager::Instance();
    const int unlocked = game->getMaplevelUnlock();
    int level = 0;
    for (const MapSelect& place : game->mapPositions()) addLevel(level++, place, unlocked);
}

void SelectMapScreen::addLevel(int level, const MapSelect& place, int unlocked) {
    const Vec2 at{place.x, place.y};
    // With unlocked at 4, nodes 0 to 3 are done, 4 is current and 5 onwards are locked.
    Node* node = level == unlocked
                     ? makeCurrentNode()
                     : ui::picture(level < unlocked ? Pic::LevelNodeDone : Pic::LevelNodeLocked);
    node->setName(std::to_string(level));
    // The level is both the index in nodes_ and the node's tag: levelNode relies on the first,
    // onTouchEnded on the second. Levels must therefore be added in order, from 0.
    nodes_.push_back(scroll_->add(Util::reScaleSprite(node), at, 0, level));

    if (level <= unlocked) addStars(GameManager::Instance()->getStarMaplevel(level), at);
    if (level == unlocked) {
        scroll_->add(makeFlame(), at + Vec2(0, 20), kFlameZ);
        scrollToShow(at.y);
    }
    if ((level + 1) % kLevelsPerBoss == 0) createBoss(at);
    addBeside(ui::label(std::to_string(place.id + 1LL), 25), at, {0, -30});
}

void SelectMapScreen::addStars(int count, Vec2 node) {
    constexpr std::array<Vec2, kMaxStars> kPlaces{{{-25, 35}, {0, 50}, {25, 35}}};
    // A count of 2 fills the left and middle places. More than kMaxStars is cut, so kPlaces is not
    // read past its end.
    for (int i = 0; i < std::min(count, kMaxStars); ++i) {
        addBeside(ui::picture(Pic::SmallStar), node, kPlaces[i], i == 1 ? kMiddleStarZ : 0);
    }
}

// The ornament is scaled first, because the offset is multiplied by the scale this leaves on it:
// at 0.5 across, an offset of -25 becomes -12.5.
void SelectMapScreen::addBeside(Node* ornament, Vec2 node, Vec2 offset, int z) {
    const Vec2 scale = Util::reScaleSprite(ornament)->scale();
    scroll_->add(ornament, node + Vec2(offset.x * scale.x, offset.y * scale.y), z);
}

// A level at 1500 needs an offset of 600 - 1500 = -900 to appear at 600. Beyond -top.y the scroll
// view's own minimum offset is used, and at 600 or below the map stays where it is.
void SelectMapScreen::scrollToShow(float y) {
    const Vec2 top = scroll_->minContainerOffset();
    if (y > -top.y) {
        scroll_->setContentOffset(top);
    } else if (y > kCurrentLevelY) {
        scroll_->setContentOffset({0, kCurrentLevelY - y});
    }
}

Node* SelectMapScreen::levelNode(int level) const {
    return level >= 0 && level < std::ssize(nodes_) ? nodes_[level] : nullptr;
}

void SelectMapScreen::onLayerCreated() {
    HeaderScreen::onLayerCreated();
    AdvHelper::hideBanner();
    TutorialManager::getInstance()->showTutorialClickSelectmap();
}

// The nodes go with the layer, so the pointers to them are dropped, and levelNode then answers
// null.
void SelectMapScreen::onDesTroyLayer() {
    HeaderScreen::onDesTroyLayer();
    nodes_.clear();
    pressed_ = nullptr;
    scroll_ = nullptr;
}

void SelectMapScreen::onUpdate(float /*dt*/) {
    // The flag is cleared as it is read, so the rest runs once for each layer created. A level of
    // 0 opens nothing.
    if (!std::exchange(firstFrame_, false)) return;
    if (const int level = AppManager::getInstance()->getLevelGame(); level > 0) selectMap(level);
    if (GameManager::Instance()->checkShowRate()) RateDialog::create()->show();
}

bool SelectMapScreen::onTouchBegan(const Touch& touch) {
    if (touch.location.y > kViewSize.height) return false;
    // A press that never got its end is undone first, or its node would stay enlarged.
    releaseNode();
    touchStart_ = touch.location;
    pressed_ = findSelectBtn(toMap(touch.location));
    if (pressed_) effTouchBtn(true);
    return true;
}

void SelectMapScreen::onTouchMoved(const Touch& touch) {
    if (distance(touch.location, touchStart_) > kTapSlack) releaseNode();
}

void SelectMapScreen::onTouchEnded(const Touch& touch) {
    const Node* node = releaseNode();
    if (node && node == findSelectBtn(toMap(touch.location))) selectMap(node->tag());
}

void SelectMapScreen::onTouchCancelled(const Touch& /*touch*/) {
    releaseNode();
}

// Moves the point into the node's own frame, taking its position as its centre: for a 120 by 120
// node at (300, 500), the point (350, 540) becomes (110, 100), which is inside. Where nodes
// overlap, the lowest level wins.
Node* SelectMapScreen::findSelectBtn(Vec2 point) const {
    // Unscaled, so that a node does not grow its own target by being pressed.
    const auto found = std::ranges::find_if(nodes_, [point](const Node* node) {
        return Rect(node->size()).contains(point - node->position() + node->size().centre());
    });
    return found == nodes_.end() ? nullptr : *found;
}

// Needs pressed_ to be set. A release goes back to 1 and rescales afresh, since the press
// animation may have been cut short at any scale.
void SelectMapScreen::effTouchBtn(bool pressed) {
    pressed_->stopAllActions();
    if (pressed) {
        pressed_->runAction(act::scaleTo(kPressSeconds, pressed_->scale() * kPressedScale));
    } else {
        Util::reScaleSprite(ui::scaled(pressed_, 1));
    }
}

Node* SelectMapScreen::releaseNode() {
    if (pressed_) effTouchBtn(false);
    return std::exchange(pressed_, nullptr);
}

void SelectMapScreen::selectMap(int level) {
    if (level > GameManager::Instance()->getMaplevelUnlock()) return;
    // The dialog holds this callback, and the weak pointer turns a call that comes after the
    // screen has gone into nothing.
    const auto play = [map = Weak(this), level] {
        if (map) map->goPlayScreen(level);
    };
    SelectMapDialog::create(level, play, giftVideo)->show();
}

// Checks the lock again, since it can be called without selectMap, and does so before
// payForBattle, so that a locked level costs nothing.
void SelectMapScreen::goPlayScreen(int level) {
    GameManager* game = GameManager::Instance();
    if (level > game->getMaplevelUnlock()) return;
    if (!game->payForBattle()) {
        Toast::show(Res::getString(Txt::NotEnoughMana), kRefusalSeconds);
        return;
    }
    AppManager* app = AppManager::getInstance();
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        const auto item = static_cast<BattleItem>(slot);
        app->player().slots[slot] = {item, game->getItem(item)};
    }
    app->switchScreen(PlayScreen::create(level));
    FIRHelper::getInstance()->logEvent("play_map", level);
}

void SelectMapScreen::tutorial() {
    AppManager::getInstance()->switchScreen(PlayScreen::create(PlayScreen::kTutorialLevel));
}
