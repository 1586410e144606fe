#pragma once

#include <string>

namespace engine {

/// One music track at a time and many effects at once. Paths are as `Files` takes them, and volumes run
/// from 0 to 1. No call waits for a file or a device. Game thread only.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    /// Takes the place of whatever track is playing.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    /// Also lets go of the track's data.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// A paused track is not playing.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Returns the effect's id, which is above 0.
    virtual int playEffect(const std::string& path, bool loop, float volume) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    /// Changes the effects that are sounding now; a later one brings its own volume.
    virtual void setEffectsVolume(float volume) = 0;

    /// Holds everything while the game is in the background, apart from what the game itself has paused.
    virtual void setSuspended(bool suspended) = 0;
    /// Lets go of the decoded sounds that nothing is playing; they are read again when next played.
    virtual void forgetUnused() {}
};

/// The sound of the running engine.
Audio& audio();

}  // namespace engine
