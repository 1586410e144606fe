/*
 * Feeds made-up SDL events through Controls into a running engine and compares what the scene and
 * the text field hear. SetUp() joins an offscreen window, the engine and the controls; the tests
 * then post events, call pump() and read `heard`, which keeps them in order. The frame pacer and
 * the choice of language are checked separately, without the window.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

#include "desktop/Controls.h"
#include "desktop/FramePacer.h"
#include "desktop/Options.h"
#include "engine/Engine.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace testing;

namespace desktop {
namespace {

/// A picture of 300 × 500 in a window of 500 × 500, so with bars of 100 on both sides.
class WindowTest : public Test, public TextReceiver {
protected:
    void SetUp() override {
        std::string error;
        auto surface = GlWindow::openOffscreen({500, 500}, error);
        ASSERT_TRUE(surface) << error;
        window_ = std::make_unique<Window>(std::move(surface), Size(300, 500));
        engine_ = Engine::start({.services = {folder_.path(), folder_.path(), "en", sound}}, error);
        controls_ = std::make_unique<Controls>(*engine_, *window_);
        // Twice the picture's 300 × 500, so a pixel of the window is two units of the scene.
        director().setDesignSize({600, 1000});
        director().setViewport(window_->viewport());
        director().runScene(make<Node>());
        const auto noteTouch = [this](const char* phase) {
            return [this, phase](const Touch& touch) {
                heard.push_back(format("%s %.0f,%.0f", phase, touch.location.x, touch.location.y));
                return true;
            };
        };
        director().scene()->listen({.touchBegan = noteTouch("began"),
                                    .touchMoved = noteTouch("moved"),
                                    .touchEnded = noteTouch("ended"),
                                    .touchCancelled = noteTouch("cancelled"),
                                    .keyReleased = [this](engine::Key key) {
                                        heard.emplace_back(key == engine::Key::Back ? "back" : "backspace");
                                    }});
        // Takes what the set-up left in the queue, so that a test's pump starts with its own
        // events.
        controls_->pump();
    }

    void insertText(std::string_view text) override { heard.push_back("typed " + std::string(text)); }
    void deleteBackward() override { heard.emplace_back("erased"); }

    // SDL copies the event into its queue, so the address of a parameter will do.
    static void post(SDL_Event event) { SDL_PushEvent(&event); }
    static void button(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        post({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                         .button = which,
                         .state = down,
                         .x = x,
                         .y = y}});
    }
    static void motion(int x, int y) { post({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void key(bool down, SDL_Keycode code) {
        post({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.sym = code}}});
    }
    static void windowEvent(Uint8 what) { post({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    void pump() { controls_->pump(); }

    std::vector<std::string> heard;
    std::shared_ptr<SilentAudio> sound = std::make_shared<SilentAudio>();

private:
    TempFolder folder_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Controls> controls_;
};

TEST_F(WindowTest, TheLeftButtonIsAFingerInsideThePicture) {
    // Four events that must stay unheard: a move with no button down, a press in the left bar with
    // its release, and the right button.
    motion(200, 200);
    button(true, 50, 200);
    button(false, 200, 200);
    button(true, 200, 200, SDL_BUTTON_RIGHT);
    // Window y runs down and scene y runs up, and a pixel counts at its middle. So (100, 499)
    // becomes (0.5 * 2, 0.5 * 2) = (1, 1), and (250, 250) becomes (301, 499). The release at x =
    // 450 lies in the right bar but is still heard, because the touch began inside.
    button(true, 100, 499);
    motion(250, 250);
    button(false, 450, 0);
    pump();
    EXPECT_THAT(heard, ElementsAre("began 1,1", "moved 301,499", "ended 701,999"));
}

TEST_F(WindowTest, BackspaceEditsAFocusedFieldAndIsBackOnlyOtherwise) {
    keyboard().attach(this);
    post({.text = {.type = SDL_TEXTINPUT, .text = "ê"}});
    key(true, SDLK_BACKSPACE);
    key(true, SDLK_RETURN);
    // Pumped before the keyboard is hidden, so these keys meet a focused field.
    pump();
    keyboard().hide();
    // The release of the Backspace that erased a letter must not count as a key for the scene. Of
    // the three keys after it, the letter a gives nothing.
    key(false, SDLK_BACKSPACE);
    for (const SDL_Keycode code : {SDLK_BACKSPACE, SDLK_ESCAPE, SDLK_a}) {
        key(true, code);
        key(false, code);
    }
    pump();
    EXPECT_THAT(heard, ElementsAre("typed ê", "erased", "typed \n", "backspace", "back"));
}

TEST_F(WindowTest, MinimisedItLetsGoOfTheTouchAndWaitsInTheBackground) {
    button(true, 100, 499);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Waits until pump() has taken the minimise event before it posts the quit, so the quit finds
    // the window already minimised. It needs its own thread because this one is inside pump().
    std::thread closer([] {
        while (SDL_HasEvent(SDL_WINDOWEVENT)) std::this_thread::yield();
        post({.type = SDL_QUIT});
    });
    pump();
    closer.join();
    EXPECT_TRUE(director().ended());
    EXPECT_TRUE(sound->suspended());
    EXPECT_THAT(heard, ElementsAre("began 1,1", "cancelled 1,1"));
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpForWithABurst) {
    FramePacer pacer;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto began = std::chrono::steady_clock::now();
    // The wait reports the time that really passed, including the 100 ms slept through.
    EXPECT_GE(pacer.waitForFrame(0.01F), 0.1F);
    for (int frame = 0; frame < 5; ++frame) pacer.waitForFrame(0.01F);
    // Five frames of 10 ms take 50 ms, less one for rounding. A pacer catching up on the lost 100
    // ms would let them through at once.
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(49));
}

TEST(OptionsTest, TheLanguageComesFromTheLocale) {
    const auto languageWith = [](const char* all, const char* lang) {
        // These two could also name a language, so they are cleared to leave LC_ALL and LANG to
        // decide.
        unsetenv("LANGUAGE");
        unsetenv("LC_MESSAGES");
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        const std::array arguments{"corvatide", "--data-dir", "saves"};
        std::string error;
        return Options::parse(arguments.size(), arguments.data(), error)->languageCode;
    };
    // An empty LC_ALL gives way to LANG, but one that is set wins, even C, which means English. In
    // en_VI the part before the underscore counts, not the country.
    EXPECT_EQ(languageWith("", "vi_VN.UTF-8"), "vi");
    EXPECT_EQ(languageWith("en_VI", "vi_VN"), "en");
    EXPECT_EQ(languageWith("C.UTF-8", "vi_VN"), "en");
    EXPECT_EQ(languageWith("", ""), "en");
}

}  // namespace
}  // namespace desktop
