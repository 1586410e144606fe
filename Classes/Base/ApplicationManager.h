#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Base/BaseDialog.h"
#include "Base/BaseScreen.h"

/// A downloaded picture, and the cached file that is its key in the texture cache.
struct MyTexture {
    int id = 0;
    std::string path;
};

/// The game's one scene: a stack of screens, of which the top one is shown, and a stack of popups above it.
/// Only the top popup, or without one the current screen, hears input.
///
/// Anything here may be asked at any moment. A change of screen asked from inside another (from a screen's
/// life-cycle steps) is made as soon as that one is complete.
class ApplicationManager : public engine::Node {
public:
    ApplicationManager();
    ~ApplicationManager() override;

    // Screens (ApplicationManager.cpp).

    /// Null before the first switch and after the last screen has finished.
    BaseScreen* currentScreen() const { return current_; }
    /// Null when the current screen is not a `Screen`.
    template <class Screen>
    Screen* current() const {
        return dynamic_cast<Screen*>(current_);
    }
    /// Bottom first.
    const std::vector<engine::Ref<BaseScreen>>& screens() const { return screens_; }
    bool isSliding() const { return arrival_ || !departures_.empty(); }

    /// Each pushes the screen. The one it covers stays on the stack without a layer.
    void switchScreen(BaseScreen* screen);
    void switchScreenWithAni(BaseScreen* screen);
    void switchScreenWithAni(BaseScreen* screen, BaseScreen::Entrance entrance, bool callOnCreate);
    /// Moves a screen to the top from wherever it is.
    void bringScreen(BaseScreen* screen);

    /// Pops the current screen and rebuilds the one below, with a slide if it ever arrived by one.
    void finishCurrentScreen();
    void finishScreen(BaseScreen* screen);
    /// Finishes every screen below the top.
    void finishOtherCurr();
    /// Takes a covered screen off the stack without telling it. The current one is finished instead.
    void removeScreen(BaseScreen* screen);

    void onBackPress();
    void onShowHintExit();
    void finishApp();

    // Popups (ApplicationManagerDialogs.cpp).

    /// Bottom first.
    const std::vector<engine::Ref<BaseDialog>>& dialogs() const { return dialogs_; }
    BaseDialog* topDialog() const { return dialogs_.empty() ? nullptr : dialogs_.back().get(); }
    bool isShowpop() const { return !dialogs_.empty(); }
    /// The top popup, or else the current screen's layer.
    engine::Node* inputFocus() const;

    /// A popup that is open already stays as it is.
    virtual void addDialog(BaseDialog* dialog, bool dim, bool onTop);
    /// Its on-dismiss callback does not run.
    virtual void removeDialog(BaseDialog* dialog);
    virtual void removeDialogByTag(int tag);
    /// The dim layer, between the screen and the popups.
    void addtrans();
    void removeTrans();

    static constexpr int kDimTag = 7658;

    // The downloaded pictures that were used last (ApplicationManagerPictures.cpp).

    /// Lists the picture by its file in the picture cache.
    void addListRemove(int id, const std::string& url);
    /// Each also drops from the texture cache what it takes off the list.
    void removeOldUnuser();
    void clearListRemove();

protected:
    void update(float dt) override;

private:
    /// A layer on its way in or out. The scene moves it, so that nothing a screen does can strand it.
    struct Slide {
        engine::Ref<BaseScreen> screen;
        float fromX = 0;
        float toX = 0;
        float elapsed = 0;
        bool finishesScreen = false;

        /// True once it has arrived.
        bool advance(float dt);
    };

    void inTurn(std::function<void()> change);
    void push(BaseScreen* screen, BaseScreen::Entrance entrance, bool callOnCreate);
    void pop();
    void leaveCurrent(bool slides, bool finishes);
    void enter(BaseScreen* screen, BaseScreen::Entrance entrance);
    void endDeparture(BaseScreen* screen);
    void stepSlides(float dt);
    void keepPictures(std::size_t count);

    BaseScreen* current_ = nullptr;
    std::vector<engine::Ref<BaseScreen>> screens_;
    std::optional<Slide> arrival_;
    std::vector<Slide> departures_;
    /// A screen's layer has been taken down in this frame.
    bool layerLeft_ = false;
    /// The first is the change being made.
    std::deque<std::function<void()>> changes_;

    std::vector<engine::Ref<BaseDialog>> dialogs_;
    /// Most recent first.
    std::vector<MyTexture> pictures_;
};
