/*
 * Runs a tutorial script as a chain of steps, which are handed to `say`, `wait` or `waitOrTap` and
 * called when that text or pause ends. `initTutorial` builds the shared parts before `setUp`
 * starts the script, and a timer then drives the typing. Text and skippable waits keep their next
 * step in one slot each, so a new call replaces a step still pending there. `addButton` must come
 * before `anibutton` or `stopPointing`, since both reach through `button_`.
 */
#include "Play/Tutorial/TutorialLayer.h"

#include <algorithm>

#include "Base/DesignSpace.h"
#include "Base/Ui.h"
#include "ParserData/Res.h"
#include "Play/Tutorial/TutorialManager.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr Color kDarkness{0, 5, 10, 200};
constexpr int kMenuZ = 5;
constexpr int kInnerRingZ = 1;
constexpr int kSkippableWaitTag = 1;
constexpr float kTickSeconds = 0.01F;

void closeIn(Node* ring, float scale, float degreesPerTurn) {
    constexpr float kSeconds = 0.3F;
    // A ring may still be turning from an earlier call, and that endless action would add to the
    // new one.
    ring->stopAllActions();
    ring->setScale(10);
    ring->setOpacity(0);
    ring->runAction(act::sequence({act::together({act::scaleTo(kSeconds, scale), act::fadeIn(kSeconds)}),
                                   act::forever(act::rotateBy(4, degreesPerTurn))}));
}

}  // namespace

void TutorialLayer::initTutorial() {
    setIscancel(false);
    TutorialManager::getInstance()->overlayOpened();
    dark_ = add(make<ColorLayer>(kDarkness), {});
    menu_ = ui::addMenu(this, kMenuZ);
    addRings();
    addTextBox();
    // The script may speak or add buttons at once, so the text box, menu and rings must exist by
    // now.
    setUp();
    schedule("typewriter", kTickSeconds, [this](float dt) { onUpdate(dt); });
}

void TutorialLayer::addRings() {
    rings_ = add(Util::reScaleSprite(make<Node>()), {}, kPointerZ);
    rings_->setVisible(false);
    innerRing_ = rings_->add(ui::picture(Pic::PointerRing1), {}, kInnerRingZ);
    outerRing_ = rings_->add(ui::picture(Pic::PointerRing2), {});
    outerRing_->setRotation(30);
}

void TutorialLayer::addTextBox() {
    textBox_ = ui::nineSlice(Pic::TutorialTextBox, {100, 50, 245, 44}, {500, 200}, anchor::kBottomLeft);
    add(textBox_, {210, kBoxLow});
    textBox_->add(Util::reScaleSprite(ui::picture(Pic::TutorialGuide, anchor::kTopRight)), {105, 50});
    Label* text = textBox_->add(ui::label("", 26, {.anchor = anchor::kTopLeft, .lineWidth = 440}), {40, 180});
    typewriter_ = AniWriteText::create(text);
}

void TutorialLayer::onExit() {
    BaseDialog::onExit();
    // Balances the `overlayOpened` of `initTutorial`, which counts from creation, not from `show`.
    TutorialManager::getInstance()->overlayClosed();
}

void TutorialLayer::say(Txt text, Step then) {
    dark_->setVisible(true);
    textBox_->setVisible(true);
    afterText_ = std::move(then);
    // The blank stands in for a text that the tables lack, so that the script still goes on.
    const std::string words = Res::getString(text);
    typewriter_->startAni(words.empty() ? " " : words);
}

void TutorialLayer::onUpdate(float dt) {
    if (typewriter_->update(dt) == AniWriteText::Progress::Finished) onfinisAniTxt();
}

void TutorialLayer::onfinisAniTxt() {
    // The slot is emptied before the call, because the step may itself call `say` and fill it
    // again.
    if (const Step next = std::exchange(afterText_, {})) next();
}

void TutorialLayer::wait(float seconds, Step then) {
    runAction(act::after(seconds, std::move(then)));
}

void TutorialLayer::waitOrTap(float seconds, Step then) {
    afterWait_ = std::move(then);
    runAction(act::after(seconds, [this] { endWait(); }), kSkippableWaitTag);
}

void TutorialLayer::endWait() {
    // After a tap the timer is still running; left alone, it would cut short the next skippable
    // wait.
    stopAction(kSkippableWaitTag);
    if (const Step next = std::exchange(afterWait_, {})) next();
}

bool TutorialLayer::onTouchBegan(const Touch& /*touch*/) {
    endWait();
    return false;
}

MenuItem* TutorialLayer::addButton(Node* face, Vec2 position, Step onTap) {
    button_ = menu_->add(Util::reScaleSprite(ui::button(face, std::move(onTap))), position);
    return button_;
}

void TutorialLayer::anibutton(Vec2 point, float scale) {
    dark_->setVisible(true);
    // The list type is spelt out because `button_` and `rings_` are pointers of different types.
    for (Node* node : std::initializer_list<Node*>{button_, rings_}) {
        node->setVisible(true);
        node->setPosition(point);
    }
    // Near a side of the screen both rings draw in together, so that neither is cut by it.
    constexpr float kOuterGap = 0.2F;
    const float room = std::min(point.x, kDesignSize.width - point.x);
    const float outerRadius = outerRing_->width() / 2 * rings_->scale().x;
    const float outer = std::min(scale + kOuterGap, room / outerRadius);
    // The inner ring keeps its ratio to the outer one. With scale 1 and ample room they end at 1
    // and 1.2; if room / outerRadius is 0.9, they end at 0.75 and 0.9.
    closeIn(innerRing_, outer * scale / (scale + kOuterGap), 180);
    closeIn(outerRing_, outer, -180);
}

void TutorialLayer::stopPointing() {
    for (Node* node : std::initializer_list<Node*>{dark_, button_, rings_}) node->setVisible(false);
}

MenuItem* TutorialLayer::pointedButton() const {
    return rings_->visible() ? button_ : nullptr;
}
