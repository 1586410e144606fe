#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Sound through SDL2_mixer, opened and decoded on a thread of its own. Without a sound device it logs
/// one line and stays silent. One at a time, made and destroyed on the thread that starts SDL.
std::shared_ptr<Audio> makeMixerAudio();

}  // namespace engine
