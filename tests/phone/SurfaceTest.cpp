#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>

#include "Base/AppManager.h"
#include "Play/PlayScreen.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "phone/Host.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

/// The game on a phone's surface: Mesa's offscreen GL through SDL, whose context can be swapped for a new
/// one as the phone's surface view does when the app has been away.
class SurfaceTest : public testing::Test {
protected:
    static constexpr Size kSize{360, 600};
    /// The share of pixels that may change between two pictures of one screen taken across a new context,
    /// which an emulator takes many seconds over while the battle's real-time clocks go on. A picture lost
    /// with the old context changes far more: a single gem covers a hundredth of the screen.
    static constexpr double kMoved = 0.005;

    SurfaceTest() {
        std::string error;
        window_ = GlWindow::openOffscreen(kSize, error);
        if (!window_) throw std::runtime_error(error);
        phone::surfaceAttributes();
        const std::string fault = phone::start({CORVATIDE_BUILD_DIR "/assets", data_.path()}, "", kSize);
        if (!fault.empty()) throw std::runtime_error(fault);
    }
    ~SurfaceTest() override { phone::stop(); }

    /// Moves the game on frame by frame, drawing only the last: under an emulator every drawn frame is slow,
    /// and what each context must hold is drawn by `still`.
    static void play(float seconds) {
        for (float left = seconds; left > 0; left -= 1.F / 60) phone::advance(1.F / 60);
        phone::draw();
    }

    /// A frame drawn without moving the game on, rows from the bottom.
    static Image still() {
        phone::frame(0);
        Image image = Image::filled(static_cast<int>(kSize.width), static_cast<int>(kSize.height));
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }

    /// The share of pixels that differ between the two by more than a trace of rounding.
    static double differing(const Image& one, const Image& other) {
        int count = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) {
            const Color a = one.pixels[i];
            const Color b = other.pixels[i];
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (most > 8) ++count;
        }
        return static_cast<double>(count) / static_cast<double>(one.pixels.size());
    }

    /// The share of pixels that are not black: a frame that lost its pictures shows little but black.
    static double lit(const Image& image) {
        const auto count = std::ranges::count_if(image.pixels, [](Color c) { return c.r + c.g + c.b > 48; });
        return static_cast<double>(count) / static_cast<double>(image.pixels.size());
    }

    GlWindow& window() { return *window_; }

private:
    TempFolder data_;
    std::unique_ptr<GlWindow> window_;
};

// Three losses, with the game moving on between them: the picture after each is the one before.
TEST_F(SurfaceTest, EachNewContextShowsTheScreenAsItWasOnTheMenuAndInBattle) {
    play(4);
    const auto throughLosses = [&](const char* where) {
        for (int loss = 1; loss <= 3; ++loss) {
            const Image before = still();
            ASSERT_GT(lit(before), 0.3) << where;
            ASSERT_TRUE(window().renewContext());
            ASSERT_TRUE(phone::surfaceCreated());
            EXPECT_LT(differing(still(), before), kMoved) << where << ", loss " << loss;
            play(0.5F);
        }
    };
    throughLosses("the menu");
    AppManager::getInstance()->switchScreen(PlayScreen::create(0));
    play(6);
    throughLosses("the battle");
}

// The app need not know whether its context is new: on the one the game draws into, from the first
// surface on, the call changes nothing that is shown.
TEST_F(SurfaceTest, TheSameContextIsKeptAsItIs) {
    ASSERT_TRUE(phone::surfaceCreated());
    play(4);
    const Image before = still();
    ASSERT_TRUE(phone::surfaceCreated());
    ASSERT_TRUE(phone::surfaceCreated());
    EXPECT_LT(differing(still(), before), kMoved);
}

}  // namespace
