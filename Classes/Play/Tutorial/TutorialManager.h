#pragma once

#include <functional>

class BaseDialog;
class PlayScreen;

/// Decides when a tutorial overlay opens. Each answers whether it opened one; all but the battle's open once
/// per installation.
class TutorialManager {
public:
    static TutorialManager* getInstance();

    bool showFirstTutorial();
    bool showTutorialClickSelectmap();
    bool showTutorialplayscreen(PlayScreen* battle);
    bool showTutReTutplay(BaseDialog* resultPopup);
    bool showTutHero();
    bool showTutupLvHero(std::function<void()> levelUp);

    bool isShowing() const { return openOverlays_ > 0; }
    /// The overlays report here.
    void overlayOpened() { ++openOverlays_; }
    void overlayClosed() { openOverlays_ -= isShowing() ? 1 : 0; }

private:
    int openOverlays_ = 0;
};
