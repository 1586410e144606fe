/*
 * Plays sound through SDL_mixer without holding up the game thread. `MixerAudio` takes the game's
 * calls and posts each as a step to the sound thread, where the first step opens the device and
 * makes the `Mixer` that owns the decoded tracks and effects. Steps run against that `Mixer`, or
 * are dropped if no device could be opened. The pause flags, the ids and `opened_` belong to the
 * game thread, so steps carry copies of what they need; `tracksStarting_` is the count that both
 * threads change.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/WorkQueue.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second this is about 23 ms of sound, which bounds how soon a new effect can
// be heard.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int toLevel(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills the terminal with its search for one. The log says all that matters.
void quietenAlsa() {
    // Looked up at run time, so the program need not link to ALSA; where the function is absent,
    // nothing happens.
    void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
    if (setHandler) reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(&ignoreAlsaError);
}

/// The open device and what is decoded for it. It lives on the sound thread.
class Mixer {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }
    ~Mixer() {
        // The sounds are freed by hand, because the members would otherwise be destroyed after
        // this body, with the device and the library already closed.
        Mix_HaltChannel(kEveryChannel);
        effects_.clear();
        stopMusic();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void preloadMusic(const std::string& path) {
        // A track that is already loaded is used as it is. After a failed load `next_` is empty,
        // so the same path is tried again.
        if (next_ && path == nextPath_) return;
        nextPath_ = path;
        next_.reset(Mix_LoadMUS(path.c_str()));
        if (!next_) log("audio: cannot load %s: %s", path.c_str(), Mix_GetError());
    }

    void playMusic(const std::string& path, bool loop) {
        preloadMusic(path);
        // Frees the track before it, which also halts it. If the new one failed to load, there is
        // then no music at all.
        music_ = std::move(next_);
        // Music counts the times it plays, so once is 1; `Mix_PlayChannel` counts the repeats, so
        // once is 0.
        if (music_) Mix_PlayMusic(music_.get(), loop ? kForever : 1);
    }

    void stopMusic() {
        music_.reset();
        next_.reset();
    }

    void playEffect(int id, const std::string& path, bool loop, float volume) {
        Mix_Chunk* sound = decoded(path);
        const int channel = Mix_GroupAvailable(kEveryChannel);
        // With all 32 channels busy the effect is dropped, though it stays decoded for the next
        // time.
        if (!sound || channel < 0) return;
        idOnChannel_.at(channel) = id;
        // A channel keeps the volume of its last effect, so it is set each time, before the sound
        // starts.
        Mix_Volume(channel, toLevel(volume));
        Mix_PlayChannel(channel, sound, loop ? kForever : 0);
    }

    void stopEffect(int id) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // An id stays here after its effect has ended, until the channel is used again;
            // halting an idle channel does no harm.
            if (idOnChannel_.at(channel) == id) Mix_HaltChannel(channel);
        }
    }

    /// Frees the decoded effects that no channel is sounding, and the track waiting to be played.
    void forgetUnused() {
        next_.reset();
        std::erase_if(effects_, [](const auto& entry) {
            for (int channel = 0; channel < kChannels; ++channel) {
                // An idle channel still reports its last chunk, so `Mix_Playing` has to be asked
                // as well. Entries whose load failed hold no chunk and go too, which lets a later
                // play try the file again.
                if (entry.second && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == entry.second.get())
                    return false;
            }
            return true;
        });
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    Mix_Chunk* decoded(const std::string& path) {
        // A failed load leaves an empty entry, so the file is not read and logged again at each
        // play.
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second) log("audio: cannot load %s: %s", path.c_str(), Mix_GetError());
        }
        return entry->second.get();
    }

    std::unique_ptr<Mix_Music, Free> music_;
    std::unique_ptr<Mix_Music, Free> next_;
    std::string nextPath_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::array<int, kChannels> idOnChannel_{};
};

/// Turns each call into a step for the sound thread.
class MixerAudio : public Audio {
public:
    ~MixerAudio() override {
        // The order matters: no step may be using the mixer when it is destroyed, and the mixer
        // closes the device while SDL's audio is still up.
        thread_.stop();
        mixer_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& path) override {
        send([file = files().fullPath(path)](Mixer& mixer) { mixer.preloadMusic(file); });
    }

    void playMusic(const std::string& path, bool loop) override {
        musicWanted_ = true;
        musicPaused_ = false;
        ++tracksStarting_;
        send([file = files().fullPath(path), loop](Mixer& mixer) { mixer.playMusic(file, loop); });
        // Posted directly and not through `send`, which skips its step when there is no device;
        // the count must come down all the same.
        thread_.post([this] { --tracksStarting_; });
        applyPauses();
    }

    void stopMusic() override {
        musicWanted_ = false;
        // If no device was ever asked for, there is nothing to stop and no reason to open one.
        if (opened_) send([](Mixer& mixer) { mixer.stopMusic(); });
    }

    void pauseMusic() override {
        musicPaused_ = true;
        applyPauses();
    }

    void resumeMusic() override {
        musicPaused_ = false;
        applyPauses();
    }

    bool isMusicPlaying() const override {
        if (!musicWanted_ || musicPaused_) return false;
        // Once a track has started, the sound thread is done with `mixer_` itself.
        return tracksStarting_ > 0 || (mixer_ && Mix_PlayingMusic() != 0);
    }

    void setMusicVolume(float volume) override {
        send([volume](Mixer&) { Mix_VolumeMusic(toLevel(volume)); });
    }

    int playEffect(const std::string& path, bool loop, float volume) override {
        const int id = ++lastId_;
        send([=, file = files().fullPath(path)](Mixer& mixer) { mixer.playEffect(id, file, loop, volume); });
        return id;
    }

    void stopEffect(int id) override {
        if (id > 0) send([id](Mixer& mixer) { mixer.stopEffect(id); });
    }

    void stopAllEffects() override {
        if (opened_) send([](Mixer&) { Mix_HaltChannel(kEveryChannel); });
    }

    void setEffectsVolume(float volume) override {
        send([volume](Mixer&) { Mix_Volume(kEveryChannel, toLevel(volume)); });
    }

    void setSuspended(bool suspended) override {
        suspended_ = suspended;
        applyPauses();
    }

    void forgetUnused() override {
        if (opened_) send([](Mixer& mixer) { mixer.forgetUnused(); });
    }

private:
    void openDevice() {
        // SDL frees a thread's error text by itself only for the threads that it started.
        thread_local struct Cleanup {
            ~Cleanup() { SDL_TLSCleanup(); }
        } cleanup;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
            mixer_ = std::make_unique<Mixer>();
        } else {
            log("audio: no sound device (%s), running silent", Mix_GetError());
        }
    }

    void send(std::function<void(Mixer&)> step) {
        // Queued ahead of the first step, so `mixer_` is settled before any step looks at it.
        if (!std::exchange(opened_, true)) thread_.post([this] { openDevice(); });
        thread_.post([this, step = std::move(step)] {
            if (mixer_) step(*mixer_);
        });
    }

    void applyPauses() {
        // The flags are copied now, on the game thread. Music is held by the game's own pause or
        // by the background, effects by the background alone.
        send([music = musicPaused_ || suspended_, effects = suspended_](Mixer&) {
            music ? Mix_PauseMusic() : Mix_ResumeMusic();
            effects ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
        });
    }

    std::unique_ptr<Mixer> mixer_;
    std::atomic<int> tracksStarting_ = 0;
    int lastId_ = 0;
    bool opened_ = false;
    bool musicWanted_ = false;
    bool musicPaused_ = false;
    bool suspended_ = false;
    // Declared last, so that it is destroyed before the members its steps use.
    WorkQueue thread_;
};

}  // namespace

std::shared_ptr<Audio> makeMixerAudio() {
    // Has to come before SDL starts its audio, since the search for a card is what prints.
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::make_shared<MixerAudio>();
    log("audio: no sound system (%s), running silent", SDL_GetError());
    return std::make_shared<SilentAudio>();
}

}  // namespace engine
