#pragma once

#include <functional>

#include "Base/BaseDialog.h"
#include "ParserData/ResIds.h"
#include "Play/Tutorial/AniWriteText.h"

namespace engine {
class MenuItem;
}

/// What every tutorial overlay has: a darkened screen, the guide with her text box, and one button that a
/// pair of rings points at. Back does not close it.
class TutorialLayer : public BaseDialog {
public:
    /// Builds an overlay, ready to be shown.
    template <class Overlay>
    static Overlay* showTutorial() {
        auto* overlay = engine::make<Overlay>();
        static_cast<TutorialLayer*>(overlay)->initTutorial();
        return overlay;
    }

    /// The button, while the rings point at it; otherwise null.
    engine::MenuItem* pointedButton() const;

    /// Cuts a `waitOrTap` short.
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    using Step = std::function<void()>;

    /// Where the text box may stand.
    static constexpr float kBoxLow = 210;
    static constexpr float kBoxMiddle = 500;
    static constexpr float kBoxHigh = 700;
    static constexpr float kReadingSeconds = 3;
    static constexpr int kPointerZ = 10;

    /// Adds the overlay's own parts and starts its script.
    virtual void setUp() = 0;
    void onExit() override;

    /// Darkens the screen, types the text into the box, and goes on.
    void say(Txt text, Step then);
    void wait(float seconds, Step then);
    void waitOrTap(float seconds, Step then);

    engine::MenuItem* addButton(engine::Node* face, engine::Vec2 position, Step onTap);
    /// Shows the button at `point` and closes the rings in on it.
    void anibutton(engine::Vec2 point, float scale);
    /// Hides the darkness, the button and the rings.
    void stopPointing();

    engine::Node* dark() const { return dark_; }
    engine::Node* textBox() const { return textBox_; }
    engine::MenuItem* button() const { return button_; }

private:
    void initTutorial();
    void addRings();
    void addTextBox();
    void onUpdate(float dt);
    void onfinisAniTxt();
    void endWait();

    engine::Node* dark_ = nullptr;
    engine::Node* menu_ = nullptr;
    engine::MenuItem* button_ = nullptr;
    engine::Node* rings_ = nullptr;
    engine::Node* innerRing_ = nullptr;
    engine::Node* outerRing_ = nullptr;
    engine::Node* textBox_ = nullptr;
    engine::Ref<AniWriteText> typewriter_;
    Step afterText_;
    Step afterWait_;
};
