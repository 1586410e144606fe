/*
 * Builds a popup around one text box and turns what is typed there into a redeemed gift code. The
 * claim button reads the box and passes the text to a static method, which looks the code up in
 * the game model, redeems it there and reports by toast. Its answer decides whether the box is
 * emptied. Touches on the popup are passed on to the text field manager, which also closes the
 * keyboard when the popup leaves the scene.
 */
#include "Dialog/GiftCodeDialog.h"

#include "Base/AppManager.h"
#include "Base/TextFieldLayer.h"
#include "Base/Toast.h"
#include "Base/Ui.h"
#include "Model/GameManager.h"
#include "ParserData/Res.h"

using namespace engine;

namespace {

constexpr Size kBoxSize{500, 100};
constexpr float kRefusalSeconds = 2;
constexpr float kRedeemedSeconds = 2;

}  // namespace

GiftCodeDialog* GiftCodeDialog::create() {
    auto* dialog = make<GiftCodeDialog>();
    dialog->init();
    return dialog;
}

void GiftCodeDialog::init() {
    const ui::Panel panel = ui::addPanel(this, {650, 450}, Txt::GiftCode, [this] { back(); });
    MenuItem* confirm = ui::button(Pic::LargeButtonMain, ui::label(Txt::Claim, 35), [this] { giftCode(); });
    panel.menu->add(ui::anchored(confirm, anchor::kBottom), {325, 50});

    box_ = TextFieldLayer::create("Gift code", ui::kFontBold, 30, kBoxSize);
    box_->setBackgroundScale9Sprite(Pic::ItemFace, {15, 15, 50, 50});
    box_->setHAlignment(Align::Centre);
    box_->setPlacedByAnchor(true);
    panel.frame->add(ui::anchored(box_, anchor::kCentre), {325, 225});

    // The manager is held by a `Ref`, while the box belongs to the frame it was added to.
    typing_ = TextFieldManager::create(panel.frame);
    typing_->addTextField(box_);
}

void GiftCodeDialog::giftCode() {
    if (sendGiftCode(box_->getString())) box_->setNewString("");
}

bool GiftCodeDialog::sendGiftCode(const std::string& typed) {
    GameManager* game = GameManager::Instance();
    // An empty text skips the lookup and takes the same way out as an unknown code; only the toast
    // differs.
    const GiftCodeM* code = typed.empty() ? nullptr : game->findGiftCode(typed);
    if (!code) {
        Toast::show(Res::getString(typed.empty() ? Txt::TypeCode : Txt::WrongCode), kRefusalSeconds);
        return false;
    }
    Toast::show(game->rcvGiftCode(*code), kRedeemedSeconds);
    // Runs after the code is redeemed, so that the interface shows the new state.
    AppManager::getInstance()->updateUI();
    return true;
}

bool GiftCodeDialog::onTouchBegan(const Touch& touch) {
    typing_->onTouch(touch.location);
    return true;
}

void GiftCodeDialog::onExit() {
    typing_->closeKeyboard();
    BaseDialog::onExit();
}
