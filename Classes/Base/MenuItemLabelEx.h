#pragma once

#include "engine/ui/MenuItem.h"

/// The game's button: it shows any node and swells while a finger holds it.
class MenuItemLabelEx : public engine::MenuItem {
public:
    using MenuItem::MenuItem;

    static MenuItemLabelEx* create(engine::Node* content, Callback callback = {});

    void selected() override;
    void unselected() override;
    void activate() override;

private:
    void zoomTo(engine::Vec2 scale);

    engine::Vec2 restingScale_{1, 1};
};
