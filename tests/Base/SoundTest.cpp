/*
 * Plays sounds through the game's own functions and reads the outcome from its audio engine.
 * Volumes and switches live in the save, so they outlast a restart, and music asked for during an
 * ad waits until the ad closes.
 */
#include "Base/Sound.h"

#include "FBHelper/AdvHelper.h"
#include "Model/StoreKeys.h"
#include "ParserData/Res.h"
#include "support/GameTest.h"

namespace {

using SoundTest = GameTest;

TEST_F(SoundTest, SavedVolumesApplyFromTheStart) {
    game.launch();
    EXPECT_FLOAT_EQ(game.audio().musicVolume(), 0.8F);
    setValueMusic(0.25F);
    setValueEff(0.5F);

    game.restart();
    playSoundEffect(Sfx::Click);
    EXPECT_FLOAT_EQ(game.audio().musicVolume(), 0.25F);
    EXPECT_FLOAT_EQ(game.audio().effects().back().volume, 0.5F);
}

TEST_F(SoundTest, TheSwitchesAndTheLowEndOfTheSliderSilence) {
    game.launch();
    // Just under 0.05 an effect is not started and the call returns 0; from 0.05 on it returns a
    // number above 0.
    setValueEff(0.049F);
    EXPECT_EQ(playSoundEffect(Sfx::Click), 0);
    setValueEff(0.05F);
    EXPECT_GT(playSoundEffect(Sfx::Click), 0);

    game.store().setBool(keys::kEffectsOn, false);
    game.store().setBool(keys::kMusicOn, false);
    playSoundEffect(Sfx::Click);
    playSoundBg(Sfx::BattleMusic);
    // The one play counted is the click at volume 0.05.
    EXPECT_EQ(game.timesPlayed(Sfx::Click), 1);
    EXPECT_FALSE(isPlayingBG());
}

TEST_F(SoundTest, MusicAskedForDuringAnAdPlaysOnceAfterIt) {
    game.launch();
    playSoundBg(Sfx::BattleMusic);
    EXPECT_TRUE(game.audio().music().loop);
    AdvHelper::onShowFull(AdEvent::Opened, 0);
    playMusic(Sfx::MenuMusic);
    EXPECT_FALSE(isPlayingBG());

    AdvHelper::onShowFull(AdEvent::Closed, 0);
    EXPECT_EQ(game.audio().music().path, Res::getFullPathSound(Sfx::MenuMusic));
    // Background music loops, but a piece started with playMusic does not, even when it had to
    // wait.
    EXPECT_FALSE(game.audio().music().loop);
    EXPECT_FALSE(playPendingShowAds());
}

}  // namespace
