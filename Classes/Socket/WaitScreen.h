#pragma once

#include "Base/BaseScreen.h"

class ContenderView;
class CurrencyHeader;
class ItemTray;

/// The waiting room: the player packs items while a rival is found. It stays beneath each battle that it
/// starts, and looks for the next rival when the player asks for another match; leaving the battle's result
/// leaves it too.
class WaitScreen : public BaseScreen {
public:
    static WaitScreen* create();

    void onCreateLayer(BaseLayer* layer) override;
    void onLayerCreated() override;
    void updateUI(Currency kind, engine::Vec2 start) override;
    void onProcessMsg(Message& message) override;

    /// Redraws the rival's side. A rival without a user name is an empty seat.
    void setinfohero();
    void createpeff(engine::Vec2 point);
    /// Looks for a recorded opponent, which takes a believable while.
    void aniFillAuto();
    /// Shows the rival. A recorded one is chosen first, and the battle follows.
    void fillPlayer();

    void onJoinTB(Message& message);
    void onLeftTB(Message& message);
    void onReady();
    /// No command of the server leads here yet.
    void onStartGame(Message& message);

private:
    void addStakeBar();
    void addContenders();
    void offerSameRival();
    void forgetRival();
    bool seatRecordedRival();
    void startBattle();
    void leave(const char* reason);
    /// Replaces the step that is pending.
    void after(float seconds, void (WaitScreen::*step)());

    int readyCount_ = 0;
    /// Matches in a row offered against the same rival.
    int countAutoPlay = 0;

    // The layer owns these, and they are used only while the screen is live.
    CurrencyHeader* header_ = nullptr;
    ContenderView* playerView_ = nullptr;
    ContenderView* rivalView_ = nullptr;
    ItemTray* tray_ = nullptr;
    engine::Node* timeline_ = nullptr;
};
