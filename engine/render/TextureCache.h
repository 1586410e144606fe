#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Holds one texture for each key. A picture that cannot be had gives null and is tried again next time.
class TextureCache {
public:
    Texture* find(std::string_view key) const;
    /// A texture already under `key` stays, and is the answer.
    Texture* add(const std::string& key, Image image);
    /// The same from the bytes of a picture file, which begin to be decoded on another thread at once and are
    /// waited for, if need be, when the picture is first shown. A run that draws nothing only reads their
    /// header.
    Texture* addEncoded(const std::string& key, std::string_view bytes);
    /// Loads a picture file, an asset or a full path, which is also its key, as `addEncoded` does.
    Texture* load(const std::string& path);
    /// Decodes on another thread and answers on the game thread, at once when the texture is already here.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);
    /// Whatever still shows the texture keeps it.
    void remove(const std::string& key) { textures_.erase(key); }
    /// Lets go of every texture that nothing else holds. Each is read again when it is next asked for.
    void removeUnused();

    /// Has the texture sent to the driver in one of the next frames that are drawn, once its picture is
    /// decoded, so that its first showing does not wait for that either. One a frame.
    void uploadSoon(Texture* texture) {
        if (keepsPixels_) uploads_.emplace_back(texture);
    }
    /// A texture given to `uploadSoon` whose picture is ready, now taken from the list; or null.
    Ref<Texture> nextUpload();

    /// A run that draws nothing needs only the pictures' sizes.
    void setKeepsPixels(bool keeps) { keepsPixels_ = keeps; }

private:
    struct Load {
        std::vector<std::function<void(Texture*)>> receivers;
        std::future<void> decoding;
    };

    void finishLoad(const std::string& path, std::optional<Image> image, std::string bytes);

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, Load> loads_;
    std::vector<Ref<Texture>> uploads_;
    bool keepsPixels_ = true;
};

TextureCache& textures();

}  // namespace engine
