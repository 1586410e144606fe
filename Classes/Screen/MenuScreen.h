#pragma once

#include "Base/BaseScreen.h"

/// The main menu, at the bottom of the stack for the whole run.
class MenuScreen : public BaseScreen {
public:
    static MenuScreen* create() { return engine::make<MenuScreen>(); }

    void onCreateLayer(BaseLayer* layer) override;
    void onKeyReleased(engine::Key /*key*/) override {}
};
