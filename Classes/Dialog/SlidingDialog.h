#pragma once

#include "Base/BaseDialog.h"

/// A popup that slides in from the right, and shrinks away when its button closes it. Back closes it at once.
class SlidingDialog : public BaseDialog {
public:
    void hide() { shrinkAway(); }

protected:
    /// Adds the panel, 680 wide and standing at `bottom`, with its title and close button, and starts the
    /// slide. Hands back the panel.
    engine::Node* openPanel(const char* title, float bottom, float height, engine::Vec2 closePlace);
};
