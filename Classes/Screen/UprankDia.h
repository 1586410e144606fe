#pragma once

#include "Base/BaseDialog.h"

class HeroScreen;

/// The sheet that slides up over the hero screen, compares a hero's rank with the next and sells it for
/// cards.
class UprankDia : public BaseDialog {
public:
    static UprankDia* create(HeroScreen* screen, int hero);
    void init(HeroScreen* screen, int hero);

    /// Slides down, then closes.
    void hide();
    void onUprankConfirm();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onKeyReleased(engine::Key key) override;

private:
    void addComparison(engine::Node* sheet) const;
    void addControls();

    engine::Weak<HeroScreen> screen_;
    int hero_ = 0;
};
