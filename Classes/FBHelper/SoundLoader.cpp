/*
 * Downloads a sound, stores it under its number and reports the path.
 */
#include "FBHelper/SoundLoader.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

void SoundLoader::loadSound(const std::string& url, int id, const DataLoader::Notice& onStart,
                            const DataLoader::Notice& onFail,
                            const std::function<void(const std::string&)>& onDone) {
    // The closure keeps copies of both callbacks, since the caller's references may be gone when
    // the bytes arrive.
    DataLoader::loadBytes(url, onStart, onFail, [=](const std::string&, const std::string& body) {
        const std::string folder = files().writablePath() + "//  Frame";
        const std::string path = folder + format("/%d.mp3", id);
        if (files().createDirectories(folder) && files().write(path, body)) {
            if (onDone) onDone(path);
        } else if (onFail) {
            // A failed write is reported like a failed download.
            onFail();
        }
    });
}
