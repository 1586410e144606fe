#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Base/AppManager.h"
#include "Base/Ui.h"
#include "desktop/SteppedJava.h"
#include "engine/audio/SilentAudio.h"
#include "engine/io/Store.h"

class TempFolder;

namespace engine {
class Engine;
class GlWindow;
}  // namespace engine

/// What the driver throws when the game does not offer what was asked for. It tells what is on screen.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game from outside, on a temporary data folder and a clock that moves only with the frames.
/// One at a time.
///
///     game.store().setInt(keys::kGold, 500);
///     game.start();
///     game.tapLabel(Txt::Shop);
///     game.waitFor([&] { return game.isOn<ShopScreen>(); });
class GameDriver {
public:
    static constexpr float kFrame = 1.F / 60;

    /// Read as the engine starts: at the first call of `boot`, `store`, `java`, `launch` or `start`.
    struct Setup {
        std::uint64_t seed = 1;
        std::string language = "en";
        /// None: the game makes its own view.
        std::optional<engine::Size> viewSize = kDesignSize;
        /// Needed for `draw` and the screenshots.
        bool draws = false;
        /// Off, the game opens as if these had been seen already, so that the menu is free to use. A
        /// tutorial whose key has been set to 0 still shows.
        bool showsTutorials = false;
        bool offersDailyGift = false;
        /// Empty: the built assets, and a temporary folder.
        std::string assetFolder;
        std::string dataFolder;
        desktop::JavaAnswers answers;
    };
    using Condition = std::function<bool()>;

    Setup setup;
    /// Called after each frame's step with the milliseconds that the step took, for a bench to draw and time.
    std::function<void(double stepMs)> afterStep;

    GameDriver();
    ~GameDriver();

    // The run (GameDriver.cpp).

    /// Starts the engine but not the game, so that the store, the files and `serviceSettings()` can be
    /// prepared. Every service address starts out as one at which nothing listens.
    void boot();
    /// Up to the splash.
    void launch();
    /// Up to the menu.
    void start();
    /// Saves and shuts down. Throws if a scene object has outlived the engine.
    void stop();
    /// `stop` and `start`, on the same data folder.
    void restart();
    void enterBackground();
    void enterForeground();
    /// Whether the game has asked to quit.
    bool hasQuit() const;

    AppManager& app() const { return *AppManager::getInstance(); }
    engine::Store& store();
    desktop::SteppedJava& java();
    engine::SilentAudio& audio();
    engine::Engine& runningEngine();
    std::string dataFolder() const;

    // Time. The calendar is UTC and starts at noon on 3 January 2025.

    void step(int frames = 1);
    void run(float seconds);
    /// Steps until `done`, and says whether that came within `seconds` of game time.
    bool runUntil(const Condition& done, float seconds = 30);
    /// The same, but throws when it does not.
    void waitFor(const Condition& done, float seconds = 30);
    /// For the work of other threads, such as an HTTP answer: runs frames that take no game time until
    /// `done`. Throws after `realSeconds`.
    void waitForThreads(const Condition& done, int realSeconds = 60);
    /// Lets a slide between screens end.
    void settle();
    /// These two move the wall clock, forward or back, without a frame. January is 1.
    void moveClock(std::int64_t seconds);
    void setDate(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

    // Input (GameDriverInput.cpp), in the design space. Each is followed by a frame.

    /// `finger` tells apart the fingers that are down at once.
    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    void pressKey(engine::Key key);
    void pressBack() { pressKey(engine::Key::Back); }
    /// Into whatever has the keyboard; a newline is the done key.
    void type(std::string_view text);
    void backspace();

    /// Taps the middle of the button that the node is or lies in, or else of the node.
    void tapNode(const engine::Node* node);
    /// These let a slide end, then tap the `nth` match in the top popup, or without one in the screen.
    /// Matches on a button that can be pressed count first.
    void tapLabel(const ui::Text& text, std::size_t nth = 0);
    void tapPicture(Pic picture, std::size_t nth = 0);

    // What the player sees and hears (GameDriverSenses.cpp). Lists are in drawing order, and leave out what
    // is hidden, off the screen or scrolled out of view. Without `within` they cover the whole scene.

    /// The current screen and the top popup, or null when it is of another kind.
    template <class Screen = BaseScreen>
    Screen* screen() const {
        return app().current<Screen>();
    }
    template <class Popup = BaseDialog>
    Popup* popup() const {
        return dynamic_cast<Popup*>(app().topDialog());
    }
    template <class Screen>
    bool isOn() const {
        return screen<Screen>() != nullptr;
    }

    template <class T = engine::Node>
    std::vector<T*> visible(engine::Node* within = nullptr) const {
        std::vector<T*> found;
        for (engine::Node* node : visibleNodes(within)) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    std::vector<engine::Node*> labels(const ui::Text& text, engine::Node* within = nullptr) const;
    /// Sprites and nine-slices.
    std::vector<engine::Node*> pictures(Pic picture, engine::Node* within = nullptr) const;
    std::vector<std::string> texts(engine::Node* within = nullptr) const;
    bool showsLabel(const ui::Text& text) const { return !labels(text).empty(); }
    bool showsPicture(Pic picture) const { return !pictures(picture).empty(); }
    /// The buttons that a tap would work.
    std::vector<engine::MenuItem*> buttons() const;

    /// Whether that toast is on screen now.
    bool showsToast(const ui::Text& text) const;
    /// Every toast that has appeared in this run.
    const std::vector<std::string>& toasts() const { return toasts_; }
    /// Among the latest few hundred effects.
    int timesPlayed(Sfx sound) const;
    /// The latest few thousand lines of this run.
    std::vector<std::string> logLines() const;
    bool logged(std::string_view part) const;
    /// The screen, the popups and their texts, in a line.
    std::string describe() const;

    void draw();
    engine::Image screenshot();
    void saveScreenshot(const std::string& pngPath);

private:
    void openWindow();
    void shutDown();
    void stepBy(float seconds);
    void holdClock() const;
    void noteToast();
    void tapMatch(std::vector<engine::Node*> matches, std::size_t nth, const std::string& wanted);
    std::vector<engine::Node*> visibleNodes(engine::Node* within) const;
    [[noreturn]] void fail(const std::string& what) const;

    std::unique_ptr<TempFolder> folder_;
    std::unique_ptr<engine::GlWindow> window_;
    std::shared_ptr<engine::SilentAudio> audio_;
    std::shared_ptr<desktop::SteppedJava> java_;
    std::unique_ptr<engine::Engine> engine_;
    bool launched_ = false;
    std::size_t objectsBeforeRun_ = 0;
    double nowSeconds_ = 0;

    std::vector<std::string> toasts_;
    engine::Weak<engine::Node> lastToast_;
    mutable std::mutex logMutex_;
    std::deque<std::string> log_;
};
