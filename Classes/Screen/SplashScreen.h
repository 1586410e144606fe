#pragma once

#include "Base/BaseScreen.h"

/// Shows the title for two seconds, then gives way to the menu.
class SplashScreen : public BaseScreen {
public:
    static SplashScreen* create() { return engine::make<SplashScreen>(); }

    void onCreateLayer(BaseLayer* layer) override;
    void onKeyReleased(engine::Key /*key*/) override {}

    void finisSplash();
};
