/*
 * Runs a list of gift steps and its claim button, leaving the rules of the gift to a derived
 * class. That class says which step is current and whether it is ready, grants it in `claim` and
 * draws a row in `fill`. A tap on the button goes through getGift, which refreshes the button and
 * the interface afterwards, whether or not anything was granted.
 */
#include "Dialog/GiftDialog.h"

#include <algorithm>

#include "Base/AppManager.h"
#include "Base/Ui.h"

using namespace engine;

namespace {

constexpr Size kRowSize{640, 120};

}  // namespace

// Asks isReady and currentStep, which are pure virtual here, so it must be called once the derived
// object is constructed, not from this class's constructor.
void GiftDialog::init(Txt title, float captionSize) {
    captionSize_ = captionSize;
    const ui::Panel panel = ui::addPanel(this, {680, 900}, title, [this] { back(); });
    claimButton_ = ui::button(Pic::LargeButtonMain, ui::label(Txt::Claim, 30), [this] { getGift(); }, {0, 5});
    // updateClaimButton swaps in a grey picture, so the disabled button needs no tint on top.
    claimButton_->setDisabledColor(colors::kWhite);
    panel.menu->add(ui::anchored(claimButton_, anchor::kBottom), {340, 60});
    updateClaimButton();
    createTable(panel.frame);
}

void GiftDialog::createTable(Node* panel) {
    table_ = make<TableView>(this, Size{kRowSize.width, kRowSize.height * kRowsInView});
    table_->setPlacedByAnchor(true);
    panel->add(ui::anchored(table_, anchor::kTop), {340, 800});
    scrollToStep(currentStep());
}

void GiftDialog::updateClaimButton() {
    const bool ready = isReady();
    MySprite::setTexture(claimButton_->content<Sprite>(),
                         ready ? Pic::LargeButtonMain : Pic::LargeButtonDisabled);
    claimButton_->setEnabled(ready);
}

void GiftDialog::scrollToStep(int step) {
    // With 30 rows and step 3 current, 30 - 3 - 5 = 22 rows lie below the view and the offset is
    // -2640. For step 28 the sum is -3, which becomes 0, the end of the list.
    const int rowsBelowView = std::max(numberOfCellsInTableView(table_) - step - kRowsInView, 0);
    table_->setContentOffset({0, -kRowSize.height * static_cast<float>(rowsBelowView)});
}

void GiftDialog::getGift() {
    if (isReady()) claim();
    updateClaimButton();
    AppManager::getInstance()->updateUI();
}

void GiftDialog::flyReward(int amount, Currency kind, Pic picture) {
    if (amount > 0) AppManager::getInstance()->runEffectAdd(kind, {}, picture);
}

// Only a new row is built; a recycled one keeps its parts and is just filled again.
void GiftDialog::createTableViewCell(GiftRow* row, int index) {
    row->build(captionSize_);
    fill(row, index, false);
}

void GiftDialog::reUseCell(GiftRow* row, int index) {
    fill(row, index, true);
}

Size GiftDialog::cellSizeForTable(TableView* /*table*/) {
    return kRowSize;
}
