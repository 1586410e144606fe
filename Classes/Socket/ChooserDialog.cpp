/*
 * Builds the panel of a chooser popup and closes it on Back or on a tap outside its band. Both
 * ways go through cancel, which may play a click before hide.
 */
#include "Socket/ChooserDialog.h"

#include "Base/Sound.h"
#include "Base/Ui.h"

using namespace engine;

namespace {

constexpr float kBandTop = 870;

}  // namespace

Node* ChooserDialog::addPanel(Size size, float boxHeight, const std::string& title, float titleX) {
    Node* panel = add(ui::nineSlice(Pic::PopupPanel, ui::kPanelInsets, size), kScreenCentre);
    panel->add(ui::nineSlice(Pic::LightBox2, {25, 25, 10, 10}, {size.width - 40, boxHeight}, anchor::kBottom),
               {size.width / 2, 50});
    panel->add(ui::label(title, 34, {.color = ui::kTitleYellow, .anchor = anchor::kTop}),
               {titleX, size.height - 30});
    return panel;
}

bool ChooserDialog::isOutsideBand(const Touch& touch) const {
    // The edges belong to the band: with a bottom of 465, taps at 465 and 870 stay inside and one
    // at 464 cancels.
    return touch.location.y < bandBottom_ || touch.location.y > kBandTop;
}

void ChooserDialog::onTouchEnded(const Touch& touch) {
    if (isOutsideBand(touch)) cancel();
}

void ChooserDialog::onKeyReleased(Key key) {
    if (isBackKey(key)) cancel();
}

void ChooserDialog::cancel() {
    if (clicksOnCancel_) playSoundEffect(Sfx::Click);
    hide();
}
