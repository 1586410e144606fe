#pragma once

#include <cstdint>

#include "Base/BaseDialog.h"

/// The busy spinner. It stays above every other popup until it is hidden, Back is pressed, or 20 seconds
/// have passed since it was last asked for.
class Progress : public BaseDialog {
public:
    static Progress* create();
    /// While the spinner shows, this only starts its 20 seconds afresh.
    static void show(bool unused, bool dim);
    static void hide();
    static bool isShow() { return getInstance() != nullptr; }
    /// The spinner that is showing, or null.
    static Progress* getInstance();

private:
    using BaseDialog::show;

    void init();

    std::int64_t lastShownMs_ = 0;
};
