/*
 * Routes touches to a list of boxes, keeps track of the one with the focus, and shifts their
 * common parent when the keyboard would cover it. Touches attach or detach the keyboard; the
 * keyboard's own notices then start the moves. The position of the root at construction is where
 * it returns to, so the manager must be made while the root is at rest.
 */
#include "Base/TextFieldManager.h"

#include <algorithm>

#include "Base/TextFieldLayer.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kMoveTag = 1;
constexpr float kSwitchSeconds = 0.15F;
constexpr float kClearance = 50;

}  // namespace

TextFieldManager* TextFieldManager::create(Node* root) {
    return make<TextFieldManager>(root);
}

TextFieldManager::TextFieldManager(Node* root) : root_(root), restPosition_(root->position()) {}

// Defined here because letting go of the boxes needs their whole type, which the header only
// declares.
TextFieldManager::~TextFieldManager() = default;

void TextFieldManager::addTextField(TextFieldLayer* box) {
    if (box) boxes_.emplace_back(box);
}

void TextFieldManager::requestRelease() {
    // This plain pointer is kept alive by `boxes_`, so it must not outlast the list.
    focused_ = nullptr;
    boxes_.clear();
}

bool TextFieldManager::onTouch(Vec2 location) {
    if (!touchEnabled_ || !root_) return false;
    // The boxes test the point in their parent's space, so they have to be direct children of the
    // root.
    const Vec2 point = root_->toLocal(location);
    const auto found =
        std::ranges::find_if(boxes_, [point](TextFieldLayer* box) { return box->onTouch(point); });
    TextFieldLayer* hit = found != boxes_.end() ? found->get() : nullptr;

    TextFieldLayer* before = std::exchange(focused_, hit);
    if (before && before != hit) {
        // The search stops at the first hit, so a focused box later in the list has not heard of
        // the touch and must be told here.
        before->setFocus(false);
        if (!hit) {
            before->getTextFieldTTF()->detachKeyboard();
        } else if (keyboardHeight_ > 0) {
            // The keyboard stays up when the focus passes from box to box, so the move cannot wait
            // for a new notice.
            makeRoomFor(hit);
        }
    }
    if (hit) hit->getTextFieldTTF()->attachKeyboard();
    return before || hit;
}

void TextFieldManager::closeKeyboard() {
    TextFieldLayer* box = std::exchange(focused_, nullptr);
    if (!box) return;
    box->setFocus(false);
    box->getTextFieldTTF()->detachKeyboard();
    if (!root_) return;
    // A move still under way would carry the root off again after the jump back.
    root_->stopAction(kMoveTag);
    root_->setY(restPosition_.y);
}

void TextFieldManager::disableTouch() {
    // Must come before the flag changes: afterwards the hide notice is ignored, and only
    // `closeKeyboard` brings the root back.
    closeKeyboard();
    touchEnabled_ = false;
}

float TextFieldManager::getDiffY(const TextFieldLayer* box, int keyboardTop) {
    return box->toLocal({0, keyboardTop}).y;
}

void TextFieldManager::keyboardWillShow(const KeyboardNotice& notice) {
    keyboardWillShowWithH(notice.area.maxY(), notice.duration);
}

void TextFieldManager::keyboardWillHide(const KeyboardNotice& notice) {
    keyboardWillHideWithH(notice.area.maxY(), notice.duration);
}

void TextFieldManager::keyboardWillShowWithH(float height, float seconds) {
    if (!touchEnabled_ || !root_) return;
    keyboardHeight_ = height;
    // Raises the root by just the covered part: a keyboard top at 300 over a box bottom at 100
    // moves it up by 200.
    if (focused_ && covered(focused_) > 0) moveRoot(root_->position() + Vec2{0, covered(focused_)}, seconds);
}

void TextFieldManager::keyboardWillHideWithH(float /*height*/, float seconds) {
    if (touchEnabled_ && root_) moveRoot(restPosition_, seconds);
}

float TextFieldManager::covered(const TextFieldLayer* box) const {
    return getDiffY(box, static_cast<int>(keyboardHeight_));
}

void TextFieldManager::makeRoomFor(const TextFieldLayer* box) {
    // The root height at which the bottom of the box meets the keyboard, wherever the root is now.
    // With rest 0, root at 200, keyboard at 300 and box bottom at 450, it is 200 - 150 = 50; the
    // root goes to 100 and the box ends 50 above the keyboard.
    const float level = root_->y() + covered(box);
    moveRoot(restPosition_.y < level ? Vec2{root_->x(), level + kClearance} : restPosition_, kSwitchSeconds);
}

void TextFieldManager::moveRoot(Vec2 position, float seconds) {
    // Two moves at once would pull the root towards different places, so the newer one replaces
    // the older.
    root_->stopAction(kMoveTag);
    root_->runAction(act::moveTo(seconds, position), kMoveTag);
}
