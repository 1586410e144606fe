#include <gmock/gmock.h>

#include <vector>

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
    for (const auto& [pixels, points] : cases) {
        phone::setKeyboardArea(pixels, 0.25F);
        ASSERT_FALSE(watcher.told.empty());
        const KeyboardNotice notice = watcher.told.back();
        EXPECT_EQ(std::tuple(notice.area.x, notice.area.y, notice.area.width, notice.area.height),
                  std::tuple(points.x, points.y, points.width, points.height));
        EXPECT_EQ(notice.duration, 0.25F);
    }
    phone::setKeyboardArea({}, 0.25F);
    EXPECT_EQ(watcher.told.size(), 4U);
    keyboard().detach(&receiver);
    phone::stop();
}

}  // namespace
