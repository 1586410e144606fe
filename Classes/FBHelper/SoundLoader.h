#pragma once

#include "FBHelper/DataLoader.h"

/// Downloads one sound into the player's folder.
class SoundLoader {
public:
    static void loadSound(const std::string& url, int id, const DataLoader::Notice& onStart,
                          const DataLoader::Notice& onFail,
                          const std::function<void(const std::string& path)>& onDone);
};
