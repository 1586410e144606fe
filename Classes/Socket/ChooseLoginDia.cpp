/*
 * Builds a popup with a close button and two login choices. create hands both callbacks to init,
 * and makeChoice stores each in its button until a tap runs it.
 */
#include "Socket/ChooseLoginDia.h"

#include "Base/Ui.h"

using namespace engine;

ChooseLoginDia* ChooseLoginDia::create(Callback onGamesService, Callback onSocialNetwork) {
    auto* dialog = make<ChooseLoginDia>();
    dialog->init(std::move(onGamesService), std::move(onSocialNetwork));
    return dialog;
}

void ChooseLoginDia::init(Callback onGamesService, Callback onSocialNetwork) {
    addPanel({640, 450}, 300, "Login", 320);
    Menu* menu = ui::addMenu(this);
    menu->add(Util::reScaleSprite(ui::button(Pic::CloseButton, [this] { hide(); })), {630, 770});
    menu->add(makeChoice(Pic::SignInButton2, "Login Google", std::move(onGamesService)), {360, 600});
    menu->add(makeChoice(Pic::SignInButton1, "Login Facebook", std::move(onSocialNetwork)), {360, 500});
}

Node* ChooseLoginDia::makeChoice(Pic face, const char* caption, Callback callback) {
    return ui::button(face, ui::outlined(caption, 30), [this, callback = std::move(callback)] {
        // An empty std::function would throw when called, so a choice without a callback just
        // closes the popup.
        if (callback) callback();
        dismiss();
    });
}
