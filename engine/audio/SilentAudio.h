/*
 * Answers the whole audio interface from plain fields: each call only notes what was asked, and
 * the accessors show it. No sound ever ends by itself, so a track plays until it is stopped,
 * paused or replaced.
 */
#pragma once

#include <deque>

#include "engine/audio/Audio.h"

namespace engine {

/// Plays nothing, and remembers what it was asked for.
class SilentAudio : public Audio {
public:
    struct Music {
        /// Empty when stopped.
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    struct Effect {
        int id = 0;
        std::string path;
        bool loop = false;
        float volume = 1;
        // Set by the stop calls; a stopped effect also keeps its volume when `setEffectsVolume`
        // changes the others.
        bool stopped = false;
    };

    const Music& music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    /// The latest few hundred effects, oldest first.
    const std::deque<Effect>& effects() const { return effects_; }
    // The ids go on counting, so an effect played later never shares one with a forgotten effect.
    void forgetEffects() { effects_.clear(); }
    bool suspended() const { return suspended_; }

    void preloadMusic(const std::string&) override {}
    // Leaves `paused` at its default, so a new track is never born paused.
    void playMusic(const std::string& path, bool loop) override { music_ = {path, loop}; }
    void stopMusic() override { music_ = {}; }
    // Without a track there is nothing to pause, and the flag stays false.
    void pauseMusic() override { music_.paused = !music_.path.empty(); }
    void resumeMusic() override { music_.paused = false; }
    bool isMusicPlaying() const override { return !music_.path.empty() && !music_.paused; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    int playEffect(const std::string& path, bool loop, float volume) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    void setSuspended(bool suspended) override { suspended_ = suspended; }

private:
    Music music_;
    float musicVolume_ = 1;
    std::deque<Effect> effects_;
    int lastId_ = 0;
    bool suspended_ = false;
};

}  // namespace engine
