/*
 * Keeps the record of effects: stopped ones are marked and not removed, so the record still shows
 * that they were played.
 */
#include "engine/audio/SilentAudio.h"

namespace engine {

int SilentAudio::playEffect(const std::string& path, bool loop, float volume) {
    constexpr std::size_t kRemembered = 256;
    // The oldest makes room for the 257th, which keeps the record from growing without end.
    if (effects_.size() == kRemembered) effects_.pop_front();
    effects_.push_back({++lastId_, path, loop, volume});
    return lastId_;
}

void SilentAudio::stopEffect(int id) {
    for (Effect& effect : effects_) {
        if (effect.id == id) effect.stopped = true;
    }
}

void SilentAudio::stopAllEffects() {
    for (Effect& effect : effects_) effect.stopped = true;
}

void SilentAudio::setEffectsVolume(float volume) {
    for (Effect& effect : effects_) {
        if (!effect.stopped) effect.volume = volume;
    }
}

}  // namespace engine
