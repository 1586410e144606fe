#pragma once

#include <memory>
#include <string>

#include "engine/io/Store.h"

namespace engine {

class Audio;
class JavaBackend;

struct ServicesSetup {
    std::string assetFolder;
    /// Made when it is missing.
    std::string dataFolder;
    /// Two letters.
    std::string languageCode = "en";
    /// None: a `SilentAudio`.
    std::shared_ptr<Audio> audio;
    /// None: no Java method is found.
    std::shared_ptr<JavaBackend> java;
    /// How the game mends a save's values that no run of it writes; none: any values will do.
    Store::Mend saveMend;
};

/// Everything behind `files()`, `store()`, `http()`, `audio()` and `java()`, which work for as long as
/// this object lives. One at a time.
class Services {
public:
    /// Null, with one line for the player in `error`, when the assets are missing, or the data folder
    /// cannot be written or is in use by another copy of the game.
    static std::unique_ptr<Services> open(ServicesSetup setup, std::string& error);

    struct Parts;
    explicit Services(std::unique_ptr<Parts> parts);
    /// Saves, silences the sound and abandons the transfers, whose callbacks are destroyed unanswered.
    ~Services();

    /// Commits the frame's writes.
    void endFrame();

private:
    std::unique_ptr<Parts> parts_;
};

/// The device's language, as two letters.
const std::string& languageCode();

}  // namespace engine
