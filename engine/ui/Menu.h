#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// A layer at (0, 0) that works the `MenuItem`s among its children, and swallows a touch that hits one.
/// Inside a scroll view, a touch that turns into a drag lets go of the item and scrolls the view.
class Menu : public Layer {
public:
    explicit Menu(std::initializer_list<MenuItem*> items = {});

    bool enabled() const { return enabled_; }
    /// Switching off lets go of the item under the finger without activating it.
    void setEnabled(bool enabled);

protected:
    void onExit() override;

private:
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void dropTouch();

    MenuItem* itemAt(Vec2 world) const;
    void press(MenuItem* item);

    Ref<MenuItem> pressed_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
