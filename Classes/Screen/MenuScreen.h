#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Base/TextFieldManager.h"
#include "FBHelper/FBDelegates.h"
#include "Screen/HeaderScreen.h"

namespace engine {
class Texture;
}

/// The main menu, at the bottom of the stack for the whole run.
class MenuScreen : public HeaderScreen, public FBDelegate {
public:
    /// Of a notice badge among the children of its button.
    static constexpr int kBadgeTag = 5;

    static MenuScreen* create() { return engine::make<MenuScreen>(); }

    void onUpdate(float dt) override;
    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void onDesTroyLayer() override;
    void updateUI(Currency kind, engine::Vec2 start) override;
    void onKeyReleased(engine::Key /*key*/) override {}

    void aniadd(Currency kind, engine::Vec2 /*start*/, Pic picture) { sweepHeader(kind, picture); }
    void runEffectAdd(Currency kind, engine::Vec2 start, Pic picture) override {
        aniadd(kind, start, picture);
    }
    bool isMainMenu() const override { return true; }
    /// A sparkle on `node`; with `follows` its particles move along with it.
    static void createpeff(engine::Node* node, engine::Vec2 position, bool follows, engine::Texture* texture);

    void setting();
    void dailyGift();
    void onlineGift();
    void giftCode();
    void rank();
    void achievement();
    void spin();

    // The way into a versus match (MenuScreenVersus.cpp). Its button is switched off for now.

    /// Signs the player in if need be, and then offers the stakes.
    void checkGotopvp();
    void onloginGame(int status, const std::string& accountId, const std::string& displayName) override;
    void onLoginFb(int status, const std::string& accountId, const std::string& second,
                   const std::string& displayName, const std::string& fourth) override;
    /// Offers the stakes, for a match on the game server or against a recorded opponent.
    void showBet(bool onServer);
    void onLoginSocket(bool accepted) override;
    void onProcessMsg(Message& message) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    struct Badge {
        engine::Node* mark;
        bool (*isDue)();
    };

    void addAvatarBlock();
    void addLandmarks();
    engine::MenuItem* addLandmark(engine::Node* face, engine::Vec2 position, std::function<void()> onTap);
    engine::MenuItem* createBtn(Pic picture, std::optional<Txt> caption, engine::Vec2 position,
                                std::function<void()> onTap);
    void createBtnTop();
    void createBtnBottom();
    void createNoti(engine::Node* button, bool (*isDue)());
    void updateNoti();
    void offerDailyGift();

    /// A hidden box for the game server's address.
    void addHostField();
    void removeHostField();
    void signIn(int status, LoginType type, const std::string& accountId, const std::string& displayName);
    void loginhttp();
    bool parserlogin(const std::string& text);
    void onLoginHttpReply(const std::string& text);
    static void showPopUpdate();
    static void loginchecknetwork();
    void onNetworkProbeOk(const std::string& page);
    void onBetChosen(bool onServer, int stake, int index);
    void joinTable(int stakeIndex);
    void onJoinTB(Message& message);

    engine::Menu* menu_ = nullptr;
    std::vector<Badge> badges_;

    bool awaitsGamesLogin_ = false;
    engine::Ref<TextFieldManager> textFields_;
    TextFieldLayer* hostField_ = nullptr;
};
