#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/java/Java.h"

namespace engine {

/// The static methods of the app's player. Paths reach it whole, as `Files` resolves them; volumes are
/// floats from 0 to 1, and each effect carries the id that the game knows it by.
struct JavaSoundMethods {
    JavaMethod preloadMusic;  ///< (path)
    JavaMethod playMusic;     ///< (path, loop)
    JavaMethod stopMusic;
    JavaMethod pauseMusic;
    JavaMethod resumeMusic;
    JavaMethod setMusicVolume;  ///< (volume)
    JavaMethod playEffect;      ///< (id, path, loop, volume)
    JavaMethod stopEffect;      ///< (id)
    JavaMethod stopAllEffects;
    JavaMethod setEffectsVolume;  ///< (volume)
    JavaMethod pauseAll;          ///< the music and every effect, while the app is in the background
    JavaMethod resumeAll;         ///< (whether the music resumes too) the effects that pauseAll held
};

/// Sound played by the app's own player, reached through `java`. The game never waits for it: whether music
/// plays is what the game last asked for. It holds its own bridge, so that the engine may silence it while
/// it closes its other services.
std::shared_ptr<Audio> makeJavaAudio(const JavaSoundMethods& methods, std::shared_ptr<JavaBackend> java);

}  // namespace engine
