#pragma once

#include <functional>
#include <string>

#include "Base/ApplicationManager.h"
#include "Model/PlayerModel.h"
#include "ParserData/ResIds.h"

enum class ConnectPurpose;
class OnlineLink;

namespace engine {
class Label;
}

/// The running game: the scene with its stacks, the two sides of a battle, and what screens hand each other.
class AppManager : public ApplicationManager {
public:
    /// What the HTTP service answered to the login request.
    struct LoginVerdict {
        enum class Update { None, Optional, Forced };

        bool allowOnline = false;
        Update update = Update::None;
        bool banned = false;
        std::string updateLink;
    };

    static AppManager* getInstance();

    LoginVerdict loginVerdict;
    /// Set at start; the menu clears it once it has offered the daily gift.
    bool firstMenuVisit = false;

    /// The first two screens of a run. The launch, which stands above the screens, hands them in before
    /// `startApp`.
    struct FirstScreens {
        std::function<BaseScreen*()> splash;
        std::function<BaseScreen*()> menu;
    };
    void setFirstScreens(FirstScreens screens) { firstScreens_ = std::move(screens); }

    /// Loads what the first screen needs and shows the splash.
    void startApp();
    void finishSplash();

    PlayerModel& player() { return player_; }
    PlayerModel& rival() { return rival_; }
    /// The player's login identity.
    void loadPlayer();
    void savePlayer() const;

    bool isVietnamese() const { return vietnamese_; }
    const std::string& deviceId() const { return deviceId_; }
    /// Pixels to one design unit, as they were at launch.
    engine::Vec2 viewScale() const { return viewScale_; }
    void setViewScale(engine::Vec2 scale) { viewScale_ = scale; }

    /// Keeps the mana countdown written into `label`. A screen pairs the two calls, in `onCreateLayer` and
    /// `onDesTroyLayer`, and gives its label a node name of its own.
    void setLabelMana(engine::Label* label);
    void removeLabelMana();

    /// The level whose briefing the map opens next. Reading it forgets it; -1 for none.
    void setLevelGame(int level) { levelToReopen_ = level; }
    int getLevelGame();

    /// Calls the current screen's `updateUI`, if there is a screen.
    void updateUI(Currency kind = Currency::None, engine::Vec2 start = {});
    /// Flies a reward to the header, on the menu and the level map only.
    void runEffectAdd(Currency kind, engine::Vec2 start, Pic picture);
    /// The games service's answer to a sign-in; only the menu listens.
    void onLoginGG(int status, const std::string& id, const std::string& name);
    /// Finishes the screens between the menu and the top one.
    void backFromPlayToMenu();

    // These pass on to the online session, once the launch has handed it in (AppManagerOnline.cpp).

    /// Makes the session on first use.
    void setOnline(std::function<OnlineLink&()> session) { online_ = std::move(session); }

    void updateStateSocket(float dt);
    void startSocket(ConnectPurpose purpose);
    void sendMessage(Message message, bool showProgress = false, bool keepForResend = false);
    void logout();
    void clearResend();
    void changeConnection();
    void onLongToRcv();
    void onChangeNetwork(int type);

protected:
    void update(float dt) override;

private:
    void updateManaCountdown(engine::Label& label);
    /// Tells the player once when saving has failed for a while; the store keeps trying every frame.
    void watchSaving(float dt);
    /// Null until the launch has handed the session in.
    OnlineLink* online() const;

    FirstScreens firstScreens_;
    std::function<OnlineLink&()> online_;
    PlayerModel player_;
    PlayerModel rival_;
    bool vietnamese_ = false;
    std::string deviceId_;
    engine::Vec2 viewScale_;
    int levelToReopen_ = -1;
    engine::Weak<engine::Label> manaLabel_;
    int manaRegistrations_ = 0;
    float failingSaveSeconds_ = 0;
    bool toldOfFailingSave_ = false;
};
