#pragma once

#include <functional>

#include "Base/BaseDialog.h"
#include "ParserData/ResIds.h"

/// The two volume sliders: alone as the settings, or with Continue and Quit as a battle's pause menu.
class MenuSettingDialog : public BaseDialog {
public:
    static constexpr int kMusicTag = 10;
    static constexpr int kEffectsTag = 11;

    /// With either callback it is the pause menu, where Back acts as Continue. Quit is offered only if it
    /// has a callback.
    static MenuSettingDialog* create(Callback onQuit = {}, Callback onContinue = {});
    MenuSettingDialog(Callback onQuit, Callback onContinue);

    void back() { dismiss(); }
    void continueGame();
    void quit();
    static void changeBG(float volume);
    static void changeEff(float volume);

protected:
    void onKeyReleased(engine::Key key) override;

private:
    bool isPauseMenu() const { return onQuit_ || onContinue_; }
    void init();
    void addSlider(Pic icon, float belowTop, int tag, float volume, void (*onChange)(float));
    void addPauseButtons(engine::Node* menu);

    engine::Node* panel_ = nullptr;
    Callback onQuit_;
    Callback onContinue_;
};
