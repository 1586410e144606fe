#pragma once

#include <string>

#include "Base/BaseDialog.h"
#include "Base/TextFieldManager.h"

/// A box to type a gift code in. The popup stays open whether or not the code is good.
class GiftCodeDialog : public BaseDialog {
public:
    static GiftCodeDialog* create();

    void back() { dismiss(); }
    /// Redeems what is in the box, and empties it if that worked.
    void giftCode();
    /// True when the code was redeemed; otherwise a toast says why not.
    static bool sendGiftCode(const std::string& typed);

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    void init();

    TextFieldLayer* box_ = nullptr;
    engine::Ref<TextFieldManager> typing_;
};
