/*
 * Builds message boxes whose height follows the wrapped text. `addBox` has to run before
 * `addButton`, because it creates the box and the menu that the buttons go into. A button closes
 * through `dismissAfter`, which runs its callback first; `cancel` goes straight to `dismiss`, so
 * only the on-dismiss callback runs.
 */
#include "Base/CommonDialog.h"

#include "Base/Sound.h"
#include "Base/Ui.h"

using namespace engine;

namespace {

constexpr Color kMessageColor{78, 145, 245, 250};
constexpr Color kCaptionColor{255, 246, 250};

}  // namespace

void CommonDialog::addBox(const std::string& title, const std::string& message, float lineWidth) {
    // Made before the box, since wrapping at `lineWidth` decides the height that everything else
    // is computed from.
    Label* text = ui::label(
        message, 30,
        {.font = ui::kFontMedium, .color = kMessageColor, .align = Align::Centre, .lineWidth = lineWidth});
    const int textHeight = static_cast<int>(text->height());
    // A text 100 high gives a box of 420 and an inner panel of 170 that stands at 140 and ends at
    // 310. The text is then placed at 225, the middle of that panel.
    const int height = textHeight + 320;

    box_ = add(ui::nineSlice(Pic::PopupPanel, ui::kPanelInsetsWide, {680, height}), {360, 650});
    box_->add(ui::nineSlice(Pic::InnerPanel, {25, 25, 56, 56}, {620, textHeight + 70}, anchor::kBottom),
              {340, 140});
    box_->add(ui::label(title, 34, {.align = Align::Centre}), {360, height - 55});
    box_->add(text, {340, 175 + textHeight / 2}, 1);
    menu_ = ui::addMenu(box_);
}

void CommonDialog::addButton(const std::string& caption, Callback callback, float x) {
    const auto choose = [this, callback = std::move(callback)] { dismissAfter(callback); };
    Node* face = ui::nineSlice(Pic::UpgradeButton, {25, 25, 135, 16}, {200, 80});
    menu_->add(ui::button(face, ui::label(caption, 34, {.color = kCaptionColor}), choose, {0, 5}), {x, 90});
}

bool CommonDialog::isOutside(Vec2 point) const {
    // The narrow strips beside the box count as part of it.
    return !Rect(0, box_->bounds().y, kDesignSize.width, box_->height()).contains(point);
}

CommonDialog1* CommonDialog1::create(const std::string& title, const std::string& message,
                                     const std::string& caption, Callback callback) {
    auto* dialog = make<CommonDialog1>();
    dialog->addBox(title, message, 600);
    dialog->addButton(caption, std::move(callback), 340);
    return dialog;
}

CommonDialog2* CommonDialog2::create(const std::string& title, const std::string& message,
                                     const std::string& leftCaption, Callback onLeft,
                                     const std::string& rightCaption, Callback onRight) {
    auto* dialog = make<CommonDialog2>();
    dialog->addBox(title, message, 610);
    // The buttons lie 115 to either side of the box's middle, 340, which leaves 30 between two
    // faces 200 wide.
    dialog->addButton(leftCaption, std::move(onLeft), 225);
    dialog->addButton(rightCaption, std::move(onRight), 455);
    return dialog;
}

bool CommonDialog2::onTouchBegan(const Touch& touch) {
    return isOutside(touch.location);
}

void CommonDialog2::onTouchEnded(const Touch& touch) {
    // Tested again at the end, so a finger that starts outside but lifts on the box closes
    // nothing.
    if (isOutside(touch.location)) cancel();
}

void CommonDialog2::onKeyReleased(Key key) {
    if (isBackKey(key)) cancel();
}

void CommonDialog2::cancel() {
    // Checked here because the key override replaces the base version, which has its own check,
    // and taps come this way too.
    if (!isCancelable()) return;
    playSoundEffect(Sfx::Click);
    dismiss();
}
