#pragma once

#include "Base/BaseDialog.h"

/// A popup that shrinks away on Back, and on a tap above or below its band of the screen.
class ChooserDialog : public BaseDialog {
public:
    void hide() { shrinkAway(); }

    bool onTouchBegan(const engine::Touch& touch) override { return isOutsideBand(touch); }
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    ChooserDialog(float bandBottom, bool clicksOnCancel)
        : bandBottom_(bandBottom), clicksOnCancel_(clicksOnCancel) {}

    void onKeyReleased(engine::Key key) override;
    /// The panel with its title and the light box that holds the choices.
    engine::Node* addPanel(engine::Size size, float boxHeight, const std::string& title, float titleX);

private:
    bool isOutsideBand(const engine::Touch& touch) const;
    void cancel();

    float bandBottom_;
    bool clicksOnCancel_;
};
