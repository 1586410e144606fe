/*
 * Plays effects and music through SDL_mixer on its dummy device and asks the mixer itself what is
 * playing. Requests are carried out on a sound thread, so each test waits with catchUp() or soon()
 * before it looks.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <thread>

#include "ParserData/Res.h"
#include "engine/io/Services.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

/// The game's own sounds through the real mixer, into a device that discards them.
class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        // Override priority, so that an SDL_AUDIODRIVER in the environment cannot choose a real
        // device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        std::string error;
        services_ =
            Services::open({CORVATIDE_BUILD_DIR "/assets", folder_.path(), "en", makeMixerAudio()}, error);
    }

    static bool soon(const std::function<bool()>& holds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Returns once the sound thread has opened the device and done all it was asked before.
    static void catchUp() {
        // Relies on requests being taken in order, and on the music counting as playing until the
        // thread reaches this missing file.
        audio().playMusic("sound/missing.mp3", true);
        ASSERT_TRUE(soon([] { return !audio().isMusicPlaying(); }));
    }

private:
    TempFolder folder_;
    std::unique_ptr<Services> services_;
};

TEST_F(MixerAudioTest, EffectsPlaySideBySideAndStopByTheirId) {
    const std::string click = Res::getFullPathSound(Sfx::Click);
    const int first = audio().playEffect(click, true, 1);
    audio().playEffect(click, true, 0.5F);
    audio().playEffect("sound/missing.mp3", true, 1);
    catchUp();
    // Counts all channels; the missing file takes none.
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio().stopEffect(first);
    catchUp();
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_EQ(Mix_Playing(1), 1);
    // A volume of -1 only asks. The second effect was started at 0.5, hence half the maximum.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(MixerAudioTest, ComingBackFromTheBackgroundLeavesPausedMusicPaused) {
    catchUp();
    audio().playMusic(Res::getFullPathSound(Sfx::MenuMusic), true);
    ASSERT_TRUE(soon([] { return Mix_PlayingMusic() && !Mix_PausedMusic(); }));
    audio().setSuspended(true);
    ASSERT_TRUE(soon(Mix_PausedMusic));

    // Paused while suspended, so coming back must not undo it.
    audio().pauseMusic();
    audio().setSuspended(false);
    // The click marks that the thread has got past setSuspended(false). catchUp() would not do
    // here, as it asks for other music.
    audio().playEffect(Res::getFullPathSound(Sfx::Click), true, 1);
    ASSERT_TRUE(soon([] { return Mix_Playing(-1) == 1; }));
    EXPECT_TRUE(Mix_PausedMusic());
    audio().resumeMusic();
    EXPECT_TRUE(soon([] { return !Mix_PausedMusic(); }));
}

}  // namespace
