/*
 * Plays music and effects through the engine's audio, after checking the switches and volumes kept
 * in the store. Settings are written through `GameManager`'s preferences and read back from the
 * store. The ad flag and one remembered track are shared state: `playMusic` fills the slot while
 * an ad shows, and `setAdShowing(false)` empties it or else resumes the paused music.
 */
#include "Base/Sound.h"

#include <optional>
#include <utility>

#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "ParserData/Res.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr float kDefaultVolume = 0.8F;
// The low end of the effects slider serves as an off switch.
constexpr float kQuietestEffect = 0.05F;

struct PendingMusic {
    std::optional<Sfx> track;
    bool adShowing = false;
};

float storedVolume(const char* key) {
    const float volume = store().getFloat(key, kDefaultVolume);
    // Zero, negative and NaN values all fail the comparison and give 0; a stored 1.7 gives 1.
    return volume > 0 ? std::min(volume, 1.F) : 0;
}

bool musicIsOn() {
    return store().getBool(keys::kMusicOn, true);
}

void startTrack(Sfx music, bool loop) {
    const std::string path = Res::getFullPathSound(music);
    audio().preloadMusic(path);
    audio().playMusic(path, loop);
}

}  // namespace

int playSoundEffect(Sfx sound, bool loop) {
    const float volume = getValueEff();
    // A volume of exactly 0.05 still plays; anything below it counts as off.
    if (!store().getBool(keys::kEffectsOn, true) || volume < kQuietestEffect) return 0;
    return audio().playEffect(Res::getFullPathSound(sound), loop, volume);
}

void stopSoundEffect() {
    audio().stopAllEffects();
}

void stopSoundEffect(int id) {
    audio().stopEffect(id);
}

void playSoundNew(Sfx sound) {
    stopSoundEffect();
    audio().playEffect(Res::getFullPathSound(sound), false, 1);
}

void stopSoundNew() {
    stopSoundEffect();
}

void playSoundBg(Sfx music) {
    log("playSoundBg 0");
    if (!musicIsOn()) return;
    log("playSoundBg 1");
    stopSoundBg();
    startTrack(music, true);
}

void playMusic(Sfx music) {
    log("playMusic 0");
    // Tested before the ad flag, so with music switched off a track is not even remembered.
    if (!musicIsOn()) return;
    log("playMusic 1");
    log("playMusic pen0");
    if (perRun<PendingMusic>().adShowing) {
        log("playMusic pen1");
        // There is one slot, so a second request during the same ad replaces the first.
        perRun<PendingMusic>().track = music;
        return;
    }
    startTrack(music, false);
}

void setAdShowing(bool showing) {
    // Must be cleared before the pending track is tried, or `playMusic` would still see an ad and
    // put the track back in the slot.
    perRun<PendingMusic>().adShowing = showing;
    if (showing) {
        pauseSoundBG();
    } else if (!playPendingShowAds()) {
        resumeSoundBG();
    }
}

bool playPendingShowAds() {
    log("playPendingShowAds1");
    // The slot is emptied before `playMusic` runs, because that call may fill it again; emptying
    // it afterwards would lose the track.
    const std::optional<Sfx> track = std::exchange(perRun<PendingMusic>().track, std::nullopt);
    if (!track) return false;
    log("playPendingShowAds2");
    playMusic(*track);
    log("playPendingShowAds3");
    return true;
}

void pauseSoundBG() {
    audio().pauseMusic();
}

void resumeSoundBG() {
    audio().resumeMusic();
}

void stopSoundBg() {
    audio().stopMusic();
}

bool isPlayingBG() {
    return audio().isMusicPlaying();
}

void muteSound(bool muted) {
    GameManager::Instance()->preferences().setMuted(muted);
    // Taking the mute off does not start the music again; a new request has to do that.
    if (muted) stopSoundBg();
}

float getValueMusic() {
    return storedVolume(keys::kMusicVolume);
}

float getValueEff() {
    return storedVolume(keys::kEffectsVolume);
}

void setValueMusic(float volume) {
    GameManager::Instance()->preferences().setMusicVolume(volume);
    // Goes through `getValueMusic` rather than using the argument, so that the engine gets the
    // value held between 0 and 1.
    audio().setMusicVolume(getValueMusic());
}

void setValueEff(float volume) {
    GameManager::Instance()->preferences().setEffectsVolume(volume);
    audio().setEffectsVolume(getValueEff());
}

void getMemSetting() {
    audio().setMusicVolume(getValueMusic());
    audio().setEffectsVolume(getValueEff());
}
