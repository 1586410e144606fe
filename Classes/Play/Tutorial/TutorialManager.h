#pragma once

#include <functional>

class BaseDialog;
class BaseScreen;
class TutoredBattle;

/// Decides when a tutorial overlay opens. Each answers whether it opened one; all but the battle's open once
/// per installation.
class TutorialManager {
public:
    static TutorialManager* getInstance();

    /// The screens that the overlays lead to. The launch, which stands above the screens, hands them in.
    struct Destinations {
        std::function<BaseScreen*()> map;
        std::function<BaseScreen*()> heroes;
        std::function<BaseScreen*()> tutorialBattle;
    };
    void setDestinations(Destinations destinations) { destinations_ = std::move(destinations); }
    const Destinations& destinations() const { return destinations_; }

    bool showFirstTutorial();
    bool showTutorialClickSelectmap();
    bool showTutorialplayscreen(TutoredBattle* battle);
    bool showTutReTutplay(BaseDialog* resultPopup);
    bool showTutHero();
    bool showTutupLvHero(std::function<void()> levelUp);

    bool isShowing() const { return openOverlays_ > 0; }
    /// The overlays report here.
    void overlayOpened() { ++openOverlays_; }
    void overlayClosed() { openOverlays_ -= isShowing() ? 1 : 0; }

private:
    Destinations destinations_;
    int openOverlays_ = 0;
};
