// The list of downloaded pictures that were used last.

#include "Base/ApplicationManager.h"
#include "FBHelper/ImageLoader.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr std::size_t kPicturesKept = 50;

}  // namespace

void ApplicationManager::addListRemove(int id, const std::string& url) {
    // Dropping an entry with the same id first keeps ids unique and moves a picture used again to
    // the front.
    std::erase_if(pictures_, [id](const MyTexture& picture) { return picture.id == id; });
    pictures_.insert(pictures_.begin(), {id, ImageCacheFile(url)});
}

void ApplicationManager::removeOldUnuser() {
    keepPictures(kPicturesKept);
}

void ApplicationManager::clearListRemove() {
    keepPictures(0);
}

// The back holds the pictures used longest ago: with 53 listed and a count of 50, the last three
// go.
void ApplicationManager::keepPictures(std::size_t count) {
    for (; pictures_.size() > count; pictures_.pop_back()) textures().remove(pictures_.back().path);
}
