/*
 * Lays out the stakes as card buttons in two columns and reports the chosen one to the callback,
 * as amount and index.
 */
#include "Socket/BetDia.h"

#include "Base/Ui.h"

using namespace engine;

BetDia* BetDia::create(Callback onChosen) {
    auto* dialog = make<BetDia>(std::move(onChosen));
    dialog->init();
    return dialog;
}

void BetDia::init() {
    Node* panel = Util::reScaleSprite(addPanel({680, 650}, 490, ui::Text(Txt::ChooseStake).value, 360));
    Menu* menu = ui::addMenu(panel);
    menu->add(ui::button(Pic::CloseButton, [this] { hide(); }), {630, 595});
    // Even indices go left and odd ones right, in rows 150 apart: index 3 lands at {496.4, 300}.
    for (int index = 0; index < std::ssize(kStakes); ++index) {
        menu->add(makeCard(index), {index % 2 == 0 ? 183.6F : 496.4F, 450 - 150 * (index / 2)});
    }
}

Node* BetDia::makeCard(int index) {
    const Stake& stake = kStakes[index];
    Node* card = ui::picture(stake.card);
    card->add(ui::picture(Pic::Gold), {65, 68});
    // The amount lies across the coin's lower edge, and needs a heavy outline to stand out from it.
    card->add(ui::label(stake.caption, 30, {.anchor = anchor::kBottomRight}), {96, 30})
        ->setOutline(ui::kOutline, 3);
    card->add(ui::outlined(Txt::Stake, 30), {238, 64});
    return ui::button(card, [this, index] {
        // An empty callback is allowed. It is called before dismiss(), while the dialog that owns
        // it is still open.
        if (onChosen_) onChosen_(kStakes[index].gold, index);
        dismiss();
    });
}
