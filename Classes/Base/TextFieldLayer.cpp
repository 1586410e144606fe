/*
 * Builds a text box from a field, a cursor and up to two backgrounds, and places them again
 * whenever text, size or alignment changes. A one-line box puts its field in a scroll view and
 * slides it there; a multi-line box adds the field directly, and the missing scroll view is what
 * marks it as multi-line. Typing reaches `layOutSoon`, which leaves the work to the next `update`,
 * while the setters call `layOut` at once. The cursor's visibility doubles as the record of focus.
 */
#include "Base/TextFieldLayer.h"

#include <algorithm>

#include "Base/MySprite.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kPadding = 20;
constexpr float kCursorWidth = 2;
constexpr float kCursorGap = 1;
constexpr Color kPlaceholderColor{160, 160, 160, 230};

constexpr int kBackgroundZ = 0;
constexpr int kSelectedBackgroundZ = 1;
constexpr int kTextZ = 2;

}  // namespace

TextFieldLayer* TextFieldLayer::create(const std::string& placeholder, const std::string& fontFile,
                                       float fontSize, Size size) {
    return make<TextFieldLayer>(placeholder, fontFile, fontSize, size, false);
}

TextFieldLayer* TextFieldLayer::createMutilLine(const std::string& placeholder, const std::string& fontFile,
                                                float fontSize, Size size) {
    return make<TextFieldLayer>(placeholder, fontFile, fontSize, size, true);
}

TextFieldLayer::TextFieldLayer(const std::string& placeholder, const std::string& fontFile, float fontSize,
                               Size size, bool multiLine)
    : field_(TextFieldExTTF::textFieldWithPlaceHolder(placeholder, fontFile, fontSize, this)),
      paddingLeft_(kPadding) {
    // The override would do nothing here: `viewport_` is still null, so the box would pass for
    // multi-line and keep its old size.
    Layer::setSize(size);
    field_->setPlaceholderColor(kPlaceholderColor);
    field_->setAnchor(anchor::kBottomLeft);
    if (multiLine) {
        addTextArea();
    } else {
        addLine();
    }
    addCursor();
    // Comes last, because it reads the field, the viewport and the cursor.
    layOut();
}

void TextFieldLayer::addLine() {
    viewport_ = make<ScrollView>(Size());
    viewport_->setDirection(ScrollView::Direction::Horizontal);
    // The view is moved by `layOutLine` alone; a finger must not drag the text away from the
    // cursor.
    viewport_->setTouchEnabled(false);
    viewport_->addChild(field_);
    addChild(viewport_, kTextZ);
}

void TextFieldLayer::addTextArea() {
    const float line = field_->lineHeight();
    // Whole lines only, and at least one. A box 130 high with lines of 24 gives (130 - 24 - 10) /
    // 24 = 4 lines, 96 high and 17 from the bottom; a box 40 high gets one line.
    const float areaHeight = std::max(std::trunc((height() - line - 10) / line), 1.F) * line;
    field_->setDimensions({width() - 2 * kPadding, areaHeight});
    add(field_.get(), {kPadding, (height() - areaHeight) / 2}, kTextZ);
}

void TextFieldLayer::addCursor() {
    cursor_ = make<ColorLayer>(colors::kWhite, Size{kCursorWidth, field_->lineHeight()});
    cursor_->setVisible(false);
    cursor_->runAction(act::forever(act::sequence({act::fadeIn(0.5F), act::delay(1), act::fadeOut(0.5F)})));
    addChild(cursor_, kTextZ);
}

// Text and focus.

void TextFieldLayer::setString(const std::string& text) {
    // Runs the same checks as typing: a full field ignores the text, and a leading newline acts as
    // the done key.
    field_->insertText(text);
    layOut();
}

void TextFieldLayer::setNewString(const std::string& text) {
    // Replaces the text without passing `insertText`, so the character limit is not applied.
    field_->setTyped(text);
    layOut();
}

void TextFieldLayer::setPassword() {
    field_->setSecure(true);
    layOut();
}

void TextFieldLayer::setFocus(bool focused) {
    // With only one of the two set, there is nothing to swap and it stays as it is.
    if (background_ && selectedBackground_) {
        background_->setVisible(!focused);
        selectedBackground_->setVisible(focused);
    }
    cursor_->setVisible(focused);
}

bool TextFieldLayer::onTouch(Vec2 point) {
    // A hidden box leaves its focus as it was. The edges themselves count as outside.
    if (!visible()) return false;
    const Rect box = bounds();
    const bool inside = point.x > box.x && point.x < box.maxX() && point.y > box.y && point.y < box.maxY();
    setFocus(inside);
    return inside;
}

// Looks.

void TextFieldLayer::setBackground(Node* background) {
    replaceBackground(background_, background, kBackgroundZ);
}

void TextFieldLayer::setBackgroundSelected(Node* background) {
    replaceBackground(selectedBackground_, background, kSelectedBackgroundZ);
}

Node* TextFieldLayer::makeSprite(Pic picture) {
    return MySprite::create(picture);
}

Node* TextFieldLayer::makeNineSlice(Pic picture, Rect capInsets) const {
    Node* slice = MySprite::createUiScale(capInsets, picture);
    slice->setSize(size());
    return slice;
}

void TextFieldLayer::replaceBackground(Ref<Node>& slot, Node* background, int z) {
    // Setting the same node again must not take it out of the box and put it back.
    if (background == slot) return;
    removeChild(std::exchange(slot, background));
    if (!background) return;
    background->setAnchor(anchor::kBottomLeft);
    add(background, {}, z);
    // Gives the new background the visibility that fits the present focus, so it can be replaced
    // while the player types.
    setFocus(cursor_->visible());
}

void TextFieldLayer::setHAlignment(Align align) {
    // Only `layOutLine` reads the alignment; a multi-line box looks the same afterwards.
    align_ = align;
    layOut();
}

void TextFieldLayer::setColor(Color color) {
    field_->setTypedColor(color);
    cursor_->setColor(color);
}

void TextFieldLayer::setPaddingLeft(int padding) {
    paddingLeft_ = static_cast<float>(padding);
    layOut();
}

void TextFieldLayer::setSize(Size size) {
    // The text area of a multi-line box is measured once, in the constructor, so such a box keeps
    // its first size.
    if (isMulti() || size == this->size()) return;
    Layer::setSize(size);
    for (Node* background : {background_, selectedBackground_}) {
        if (background) background->setSize(size);
    }
    layOut();
}

// Layout.

void TextFieldLayer::onEnter() {
    Layer::onEnter();
    // A box taken out of the scene between a key and the next update still has its layout due.
    if (layoutDue_) layOut();
}

void TextFieldLayer::update(float /*dt*/) {
    if (layoutDue_) layOut();
}

void TextFieldLayer::layOutSoon() {
    // Outside the scene no update would come, so the work cannot be put off.
    if (!running()) return layOut();
    layoutDue_ = true;
    scheduleUpdate();
}

void TextFieldLayer::layOut() {
    // Both are undone first, so a direct call also settles a layout that was waiting, and updates
    // run only after typing.
    layoutDue_ = false;
    unscheduleUpdate();
    if (isMulti()) {
        layOutTextArea();
    } else {
        layOutLine();
    }
    // Behind text the cursor holds still, and must not be caught in the dark half of a blink.
    const bool hasText = field_->characterCount() > 0;
    cursor_->setActionsPaused(hasText);
    if (hasText) cursor_->setOpacity(255);
}

void TextFieldLayer::layOutLine() {
    const Size view{width() - paddingLeft_ - kPadding, field_->lineHeight()};
    viewport_->setSize(view);
    viewport_->setPosition({paddingLeft_, (height() - view.height) / 2});
    viewport_->setContentSize({std::max(view.width, field_->width()), view.height});

    const auto byAlignment = [this](float left, float centre, float right) {
        return align_ == Align::Left ? left : align_ == Align::Centre ? centre : right;
    };
    const float spare = view.width - field_->width();
    // Text that is too wide ignores the alignment and shows its end. In a box 300 wide with
    // paddings of 20 the view is 260; text of 300 gets x = -40, and the cursor stands at 20 - 40 +
    // 300 + 1 = 281.
    field_->setX(spare < 0 ? spare : byAlignment(0, spare / 2, spare));
    // An empty field puts the cursor where the first letter will appear: at 20, 150 or 280 in that
    // same box.
    const float cursorX = field_->characterCount() == 0
                              ? byAlignment(paddingLeft_, width() / 2, width() - kPadding)
                              : viewport_->x() + field_->x() + field_->width() + kCursorGap;
    cursor_->setPosition({cursorX, viewport_->y()});
}

void TextFieldLayer::layOutTextArea() {
    const bool empty = field_->characterCount() == 0;
    const auto lines = static_cast<float>(empty ? 1 : field_->lineCount());
    // The cursor is one line high, so counting lines down from the top of the field sets it on the
    // last one. With the top at 113 and lines of 24, three lines give y = 41; an empty field
    // counts as one line and gives 89.
    cursor_->setPosition({field_->x() + (empty ? 0 : field_->layout().endX + kCursorGap),
                          field_->bounds().maxY() - lines * cursor_->height()});
}
