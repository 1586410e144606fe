#pragma once

#include "ParserData/ResIds.h"
#include "Socket/ChooserDialog.h"

/// Asks which account to sign in with. A choice runs its callback and closes the popup.
class ChooseLoginDia : public ChooserDialog {
public:
    using Callback = std::function<void()>;

    static ChooseLoginDia* create(Callback onGamesService, Callback onSocialNetwork);
    ChooseLoginDia() : ChooserDialog(465, false) {}

private:
    void init(Callback onGamesService, Callback onSocialNetwork);
    engine::Node* makeChoice(Pic face, const char* caption, Callback callback);
};
