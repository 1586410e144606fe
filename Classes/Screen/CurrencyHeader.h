#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Model/GameTypes.h"
#include "ParserData/ResIds.h"
#include "engine/ui/Menu.h"

class BaseScreen;

namespace engine {
class Label;
}

/// How one screen lays out the header. The defaults are those of most screens.
struct HeaderForm {
    /// Must differ from the names of the screens this one slides to or from.
    const char* countdownName = "";
    std::vector<float> dividers{120, 320, 520};
    /// 0 for no back button.
    float backX = 60;
    float manaX = 220;
    float goldX = 420;
    float gemX = 620;
    /// Where the mana amount stands in its panel.
    engine::Vec2 manaText{100, 30};
    /// Where a reward's burst sweeps: for gems, gold, mana and anything else.
    std::array<engine::Vec2, 4> burstTargets{{{620, 1160}, {410, 1160}, {180, 1160}, {50, 1160}}};
    int barZ = 0;
    int menuZ = 0;
    int burstZ = 0;
    float burstSeconds = 0.65F;

    static HeaderForm menu();
    static HeaderForm levelMap();
    static HeaderForm heroes();
    static HeaderForm achievements();
    static HeaderForm wheel();
    static HeaderForm rankings();
    static HeaderForm shop();
    static HeaderForm waitingRoom();
};

/// The strip at the top of a screen: back button, mana, gold and gems. It is a menu over the whole layer, so
/// a screen may add its other buttons to it. It registers the mana countdown, and releases it with the layer.
class CurrencyHeader : public engine::Menu {
public:
    /// The burst of a reward that has no panel.
    static constexpr auto kOtherReward = static_cast<Currency>(3);

    /// For `onCreateLayer`.
    static CurrencyHeader* addTo(BaseScreen* screen, const HeaderForm& form);
    explicit CurrencyHeader(HeaderForm form) : form_(std::move(form)) {}

    /// Rewrites the three amounts; a screen's `updateUI` calls it.
    void refresh();
    /// Sweeps a burst of `picture` (or of stars) across the currency's panel, with the reward chime.
    void sweep(Currency kind, Pic picture = Pic::None);
    /// Flies a burst of stars from `start` to that panel.
    void flyFrom(engine::Vec2 start, Currency kind);

    /// Replaces what a tap on a panel does after its click, which is to open the currency's shop popup.
    void setPanelHandler(std::function<void(Currency)> handler) { panelHandler_ = std::move(handler); }
    /// It clicks and finishes the screen, unless given another callback. Null in a form without one.
    engine::MenuItem* backButton() const { return back_; }

protected:
    void onExit() override;

private:
    void addBar(BaseScreen* screen) const;
    void addBackButton(BaseScreen* screen);
    engine::Label* addPanel(Currency kind, float x);
    void addCountdown(engine::Node* panel) const;
    engine::Vec2 burstTarget(Currency kind) const;
    void fly(engine::Vec2 from, engine::Vec2 to, Pic picture);

    HeaderForm form_;
    std::function<void(Currency)> panelHandler_;
    engine::MenuItem* back_ = nullptr;
    engine::Label* mana_ = nullptr;
    engine::Label* gold_ = nullptr;
    engine::Label* gems_ = nullptr;
};
