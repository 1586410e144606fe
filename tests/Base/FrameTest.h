#pragma once

#include "support/GameTest.h"

/// A screen that writes its life into a shared diary, and has one button in its lower part.
class ProbeScreen : public BaseScreen {
public:
    static constexpr engine::Vec2 kButton{360, 100};

    ProbeScreen(std::string name, std::vector<std::string>& diary) : name_(std::move(name)), diary_(diary) {}

    /// Each runs at the end of its step.
    std::function<void()> whileBuilding;
    std::function<void()> whenBuilt;
    std::function<void()> whenTapped;
    int taps = 0;
    int touches = 0;
    int cancelledTouches = 0;
    int layers = 0;

    void onCreateLayer(BaseLayer* layer) override {
        note("build");
        EXPECT_EQ(++layers, 1) << name_ << " has two layers at once";
        ui::addMenu(layer)->add(ui::button(ui::label(name_, 40), [this] { tapped(); }), kButton);
        if (whileBuilding) whileBuilding();
    }
    void onLayerCreated() override {
        BaseScreen::onLayerCreated();
        note("ready");
        if (whenBuilt) whenBuilt();
    }
    void onDesTroyLayer() override {
        BaseScreen::onDesTroyLayer();
        note("unbuild");
        --layers;
    }
    void onDestroy() override {
        BaseScreen::onDestroy();
        note("destroy");
        EXPECT_EQ(layers, 0) << name_ << " was destroyed before its layer";
    }
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return ++touches; }
    void onTouchCancelled(const engine::Touch& /*touch*/) override { ++cancelledTouches; }

private:
    void note(const char* step) { diary_.push_back(name_ + " " + step); }
    void tapped() {
        ++taps;
        if (whenTapped) whenTapped();
    }

    std::string name_;
    std::vector<std::string>& diary_;
};

/// The running game with nothing on its stacks.
class FrameTest : public GameTest {
protected:
    void SetUp() override {
        game.launch();
        app().finishCurrentScreen();
    }

    AppManager& app() { return game.app(); }

    template <class Screen = ProbeScreen>
    Screen* probe(const std::string& name) {
        return engine::make<Screen>(name, diary);
    }
    /// Switches to a new probe without a slide.
    ProbeScreen* open(const std::string& name) {
        ProbeScreen* screen = probe(name);
        app().switchScreen(screen);
        return screen;
    }
    bool dimmed() { return app().childByTag(AppManager::kDimTag) != nullptr; }

    std::vector<std::string> diary;
};
