#include "engine/io/Services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "engine/java/Java.h"

namespace engine {
namespace {

/// Keeps a second copy of the game from overwriting this one's progress. The lock is held on the folder
/// itself, which cannot be swapped for another under it as a file within could. The system lets go of it
/// when the process ends, however it ends.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    /// Makes the folder and takes it; returns what went wrong, or the empty text.
    std::string take(const std::string& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!error) {
            descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (descriptor_ < 0 || ::access(folder.c_str(), W_OK | X_OK) != 0)
                error.assign(errno, std::generic_category());
        }
        if (error)
            return format("cannot write to the data folder %s: %s", folder.c_str(), error.message().c_str());
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            return format("the data folder %s is in use by another copy of the game", folder.c_str());
        }
        return {};
    }

private:
    int descriptor_ = -1;
};

std::string absolutePath(const std::string& folder) {
    std::error_code error;
    return std::filesystem::absolute(folder, error);
}

/// The open services, which `files()` and the rest reach. They belong to the run that opened them; the
/// workers that also reach them are the run's own, and end before it does.
struct Open {
    Services::Parts* parts = nullptr;
};

Services::Parts*& current() {
    return perRun<Open>().parts;
}

}  // namespace

struct Services::Parts {
    explicit Parts(ServicesSetup setup)
        : languageCode(std::move(setup.languageCode)),
          files(absolutePath(setup.assetFolder), absolutePath(setup.dataFolder)),
          audio(setup.audio ? std::move(setup.audio) : std::make_shared<SilentAudio>()),
          java(std::move(setup.java)),
          saveMend(std::move(setup.saveMend)) {}

    FolderLock lock;
    std::string languageCode;
    Files files;
    std::unique_ptr<Store> store;
    std::shared_ptr<Audio> audio;
    Java java;
    Store::Mend saveMend;
    // Last, so that its callbacks go while the rest is still there.
    Http http;
};

std::unique_ptr<Services> Services::open(ServicesSetup setup, std::string& error) {
    std::error_code unused;
    if (!std::filesystem::is_directory(setup.assetFolder, unused)) {
        error = format("the game's assets are missing from %s", setup.assetFolder.c_str());
        return nullptr;
    }
    const std::string dataFolder = setup.dataFolder;
    auto parts = std::make_unique<Parts>(std::move(setup));
    error = parts->lock.take(dataFolder);
    if (!error.empty()) return nullptr;
    // With the folder held, no write of this game's can be under way there.
    parts->files.removeDrafts();
    parts->store = Store::open(parts->files.writablePath(), error, parts->saveMend);
    return parts->store ? std::make_unique<Services>(std::move(parts)) : nullptr;
}

Services::Services(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    current() = parts_.get();
}

Services::~Services() {
    parts_->audio->stopMusic();
    parts_->audio->stopAllEffects();
    parts_.reset();
    current() = nullptr;
}

void Services::endFrame() {
    parts_->store->commit();
}

Files& files() {
    return current()->files;
}

Store& store() {
    return *current()->store;
}

Http& http() {
    return current()->http;
}

Audio& audio() {
    return *current()->audio;
}

Java& java() {
    return current()->java;
}

const std::string& languageCode() {
    return current()->languageCode;
}

}  // namespace engine
