/*
 * Builds one popup in two shapes: a small box with two volume sliders, and a larger pause menu
 * that adds buttons to continue or quit. A moved slider passes its value straight to the sound
 * settings through a static handler, and the popup keeps no copy of it. The pause buttons hand
 * their stored callbacks to dismissAfter. In the pause shape the close button is hidden and the
 * back key does what Continue does.
 */
#include "Dialog/MenuSettingDialog.h"

#include "Base/Sound.h"
#include "Base/Ui.h"
#include "engine/ui/Slider.h"

using namespace engine;

MenuSettingDialog* MenuSettingDialog::create(Callback onQuit, Callback onContinue) {
    auto* dialog = make<MenuSettingDialog>(std::move(onQuit), std::move(onContinue));
    dialog->init();
    return dialog;
}

MenuSettingDialog::MenuSettingDialog(Callback onQuit, Callback onContinue)
    : onQuit_(std::move(onQuit)), onContinue_(std::move(onContinue)) {}

void MenuSettingDialog::init() {
    // The pause menu's extra 100 in height makes room for its buttons below the sliders.
    const Size size = isPauseMenu() ? Size{720, 420} : Size{600, 320};
    const ui::Panel panel = ui::addPanel(this, size, Txt::SettingsTitle, [this] { back(); },
                                         {.titleSize = 34, .titleColor = {255, 223, 223, 250}});
    panel_ = panel.frame;
    ui::anchored(panel.title, anchor::kCentre)->setY(size.height - 50);

    addSlider(Pic::MusicIcon, 130, kMusicTag, getValueMusic(), changeBG);
    addSlider(Pic::EffectsIcon, 220, kEffectsTag, getValueEff(), changeEff);
    if (isPauseMenu()) {
        panel.close->setVisible(false);
        addPauseButtons(panel.menu);
    }
}

// `belowTop` is measured down from the panel's top edge, so 130 in a panel 420 high gives y 290
// and both shapes share the same spacing.
void MenuSettingDialog::addSlider(Pic icon, float belowTop, int tag, float volume, void (*onChange)(float)) {
    const float y = panel_->height() - belowTop;
    panel_->add(ui::scaled(ui::picture(icon, anchor::kLeft), 0.5F), {55, y});

    auto* slider = make<Slider>(ui::picture(Pic::SliderTrack), ui::picture(Pic::SliderFill),
                                ui::picture(Pic::SliderThumb));
    // The value is set before the handler is attached, so showing the current volume cannot count
    // as a change by the player.
    slider->setValue(volume);
    slider->setOnChange(onChange);
    panel_->add(ui::anchored(slider, anchor::kLeft), {panel_->width() * 0.25F, y}, 0, tag);
}

// Suits only the taller panel: 420 - 320 puts the buttons at y 100, while the small box would have
// them at 0.
void MenuSettingDialog::addPauseButtons(Node* menu) {
    const auto addButton = [&](Txt caption, float offCentre, ui::OnTap onTap) {
        menu->add(ui::button(Pic::SmallButtonShop, ui::label(caption, 30), std::move(onTap), {0, 5}),
                  {panel_->width() / 2 + offCentre, panel_->height() - 320});
    };
    // With a quit callback the two buttons stand 110 to either side of the middle, Continue on the
    // right. Without one, Continue is alone and centred.
    addButton(Txt::Continue, onQuit_ ? 110 : 0, [this] { continueGame(); });
    if (onQuit_) addButton(Txt::Quit, -110, [this] { quit(); });
}

void MenuSettingDialog::continueGame() {
    dismissAfter(onContinue_);
}

void MenuSettingDialog::quit() {
    dismissAfter(onQuit_);
}

void MenuSettingDialog::changeBG(float volume) {
    setValueMusic(volume);
}

void MenuSettingDialog::changeEff(float volume) {
    setValueEff(volume);
}

void MenuSettingDialog::onKeyReleased(Key key) {
    // Only closing would leave the battle paused, with no button to resume it.
    if (isBackKey(key) && isPauseMenu()) return continueGame();
    BaseDialog::onKeyReleased(key);
}
