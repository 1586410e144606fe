#pragma once

#include <vector>

#include "Base/BaseDialog.h"
#include "ParserData/ResIds.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

/// Asks for one to five stars. A good rating leads to the store and a poor one to a word of thanks; after
/// either the prompt never returns.
class RateDialog : public BaseDialog {
public:
    static RateDialog* create();

    /// From 1 to 5.
    void chooseStar(int stars);
    void rate();
    /// Closes the prompt until a few more battles have been won.
    void later();
    /// Closes it for good.
    void nothank();

protected:
    void onKeyReleased(engine::Key key) override;

private:
    void init();
    void createBtnStar();
    void showRateLow();
    void addLaterButton(Pic face, Txt caption, float size, engine::Vec2 place);
    /// A point given as shares of the panel's size.
    engine::Vec2 at(float x, float y) const;

    engine::Node* panel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::MenuItem* rateButton_ = nullptr;
    std::vector<engine::Sprite*> stars_;
    int chosen_ = 0;
};
