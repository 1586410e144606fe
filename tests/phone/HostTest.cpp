/*
 * Checks the host layer between phone and game by making an app's calls in one process. Each test
 * asks for the surface attributes, starts the game on a fresh temporary folder and stops it at the
 * end, because a start is refused while a game runs. Pixels and finger actions go in through the
 * phone namespace, and the results are read from the engine's keyboard, scene and screens.
 */
#include <gmock/gmock.h>

#include <vector>

#include "Base/AppManager.h"
#include "Screen/MenuScreen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "phone/Host.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

struct Receiver : TextReceiver {
    void insertText(std::string_view) override {}
    void deleteBackward() override {}
};

/// What it was told, with a hide as an empty area.
struct Watcher : KeyboardObserver {
    void keyboardWillShow(const KeyboardNotice& notice) override { told.push_back(notice); }
    void keyboardWillHide(const KeyboardNotice& notice) override { told.push_back({{}, notice.duration}); }
    std::vector<KeyboardNotice> told;
};

// The phone reports pixels from the upper left of a 1440x2400 surface; the game works in 720x1200 points
// from the lower left.
TEST(HostTest, TheKeyboardsAreaReachesTheGameInDesignPoints) {
    const TempFolder data;
    phone::surfaceAttributes();
    ASSERT_EQ(phone::start({CORVATIDE_BUILD_DIR "/assets", data.path()}, "", {}), "");
    phone::resize({1440, 2400});
    Watcher watcher;
    Receiver receiver;
    // Attaching a receiver is itself announced, before the phone has given any area. The watcher
    // has to exist by now to hear it.
    keyboard().attach(&receiver);
    ASSERT_EQ(watcher.told.size(), 1U);
    const struct {
        Rect pixels;
        Rect points;
    } cases[] = {
        {{0, 1400, 1440, 1000}, {0, 0, 720, 500}},
        {{100, 2000, 200, 400}, {50, 0, 100, 200}},
        {{}, {}},
    };
    // The surface has two pixels to a point. In the second case the lower edge is at 2000 + 400 =
    // 2400, the bottom of the surface, so y becomes 0, and 100, 200 and 400 halve to 50, 100 and
    // 200.
    for (const auto& [pixels, points] : cases) {
        phone::setKeyboardArea(pixels, 0.25F);
        ASSERT_FALSE(watcher.told.empty());
        const KeyboardNotice notice = watcher.told.back();
        EXPECT_EQ(std::tuple(notice.area.x, notice.area.y, notice.area.width, notice.area.height),
                  std::tuple(points.x, points.y, points.width, points.height));
        EXPECT_EQ(notice.duration, 0.25F);
    }
    // The last case has already hidden the keyboard, so hiding it again is not announced: one
    // notice from attaching and three from the cases make 4.
    phone::setKeyboardArea({}, 0.25F);
    EXPECT_EQ(watcher.told.size(), 4U);
    keyboard().detach(&receiver);
    phone::stop();
}

// The actions as the phone numbers them, a second finger's included; the first finger down drives.
TEST(HostTest, TouchesReachTheGameByFingerAsThePhoneNumbersTheirActions) {
    const TempFolder data;
    phone::surfaceAttributes();
    ASSERT_EQ(phone::start({CORVATIDE_BUILD_DIR "/assets", data.path()}, "", {}), "");
    phone::resize({720, 1200});
    std::string heard;
    const auto note = [&](char phase) {
        return [&heard, phase](const Touch& touch) {
            heard += phase + std::to_string(static_cast<int>(touch.location.y));
        };
    };
    Node* top = director().scene()->add(make<Node>(), {}, 1000);
    const auto began = [&](const Touch& touch) {
        note('d')(touch);
        return true;
    };
    top->listen(
        {.touchBegan = began, .touchMoved = note('m'), .touchEnded = note('u'), .touchCancelled = note('c')});
    const struct {
        int action;
        int pointer;
        float y;
    } events[] = {{0, 0, 1100}, {5, 1, 1000}, {2, 1, 900}, {2, 0, 800}, {6, 1, 700}, {1, 0, 600},
                  {5, 1, 500},  {2, 1, 400},  {3, 1, 300}, {2, 1, 200}, {4, 1, 100}};
    // Here a pixel is a point and only y is turned over: 1100 is heard as 100. Finger 1 is ignored
    // while finger 0 drives, then drives itself from its next press at 500. The cancel at 300 is
    // heard at 800, the last place moved to, and nothing after it is heard.
    for (const auto& [action, pointer, y] : events)
        phone::touch(phone::TouchAction{action}, pointer, {10, y});
    EXPECT_EQ(heard, "d100m400u600d700m800c800");
    phone::stop();
}

// A new activity in the same process, after the last one's game had ended without being stopped.
TEST(HostTest, AGameThatHasEndedStartsAgainWithoutAStop) {
    const TempFolder data;
    const ServicesSetup services{CORVATIDE_BUILD_DIR "/assets", data.path()};
    phone::surfaceAttributes();
    ASSERT_EQ(phone::start(services, "", {}), "");
    EXPECT_EQ(phone::start(services, "", {}), "the game is already running");
    ASSERT_TRUE(phone::frame(1.F / 60));
    AppManager::getInstance()->finishApp();
    ASSERT_FALSE(phone::frame(1.F / 60));
    ASSERT_EQ(phone::start(services, "", {}), "");
    // Three seconds of game time, in which the second game has to get as far as the menu.
    for (int frame = 0; frame < 180; ++frame) ASSERT_TRUE(phone::frame(1.F / 60)) << frame;
    EXPECT_NE(AppManager::getInstance()->current<MenuScreen>(), nullptr);
    phone::stop();
}

}  // namespace
