/*
 * Builds the shared frame of sliding popups and starts their entrance, with the close button wired
 * to hide().
 */
#include "Dialog/SlidingDialog.h"

#include "Base/Ui.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.25F;

}  // namespace

Node* SlidingDialog::openPanel(const char* title, float bottom, float height, Vec2 closePlace) {
    Node* panel = ui::nineSlice(Pic::PopupPanel, ui::kPanelInsetsWide, {680, height}, anchor::kBottomLeft);
    add(panel, {20, bottom})->add(ui::label(title, 34), {340, height - 50});
    ui::addMenu(this)->add(Util::reScaleSprite(ui::button(Pic::CloseButton, [this] { hide(); })), closePlace);

    // The whole dialog starts one screen width to the right, so the slide ends at its own zero
    // position.
    setX(kDesignSize.width);
    runAction(act::moveTo(kMoveSeconds, {}));
    return panel;
}
