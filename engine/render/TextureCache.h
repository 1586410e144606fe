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
    /// The same from the bytes of a picture file, which are decoded only when the picture is about to be
    /// shown: drawn, near the part of the screen in view, or asked for ahead. A run that draws nothing only
    /// reads their header. Pixels that are not drawn soon are let go of (`letGoOfUnwanted`).
    Texture* addEncoded(const std::string& key, std::string bytes);
    /// Loads a picture file, an asset or a full path, which is also its key, as `addEncoded` does.
    Texture* load(const std::string& path);
    /// Decodes on another thread and answers on the game thread, at once when the texture is already here.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);
    /// Adds a picture as `addEncoded` does, its file's bytes got by `read` on another thread, so that a large
    /// one that is not shown at once keeps no frame waiting. Answers on the game thread (null for bytes that
    /// are not a picture), at once when the key is already here.
    void addEncodedSoon(const std::string& key, std::function<std::string()> read,
                        std::function<void(Texture*)> done);
    /// Whatever still shows the texture keeps it.
    void remove(const std::string& key) { textures_.erase(key); }
    /// Lets go of every texture that nothing else holds. Each is read again when it is next asked for.
    void removeUnused();

    /// Has the texture decoded, and sent to the driver in one of the next frames that are drawn, so that its
    /// first showing waits for neither. One a frame. One already there, or on its way, costs nothing.
    void uploadSoon(Texture* texture);
    /// A texture given to `uploadSoon` whose picture is ready, now taken from the list; or null.
    Ref<Texture> nextUpload();

    /// A run that draws nothing needs only the pictures' sizes.
    void setKeepsPixels(bool keeps) { keepsPixels_ = keeps; }

    /// The texture is in a frame, or so near the part of the screen in view that it may soon be: it is
    /// decoded now, and its pixels are kept while it is drawn or stays near.
    void wantSoon(Texture* texture);
    /// The texture is drawn in this frame.
    void noteDrawn(Texture* texture) {
        if (const auto found = wanted_.find(texture); found != wanted_.end()) found->second.frame = frame_;
    }
    /// Ends a frame: what was decoded so and has since been neither drawn nor near for a while lets go of its
    /// pixels. What was decoded ahead on request (`prepare`, `decodeSoon`, `uploadSoon`) is kept.
    void letGoOfUnwanted();
    /// Lets go of the pixels of every picture decoded ahead, or being decoded, that no frame has drawn: for
    /// when what they were decoded for is over.
    void letGoOfNeverShown();
    /// The decoded pixels of cached pictures that no frame sent to the driver has drawn yet.
    std::size_t neverShownBytes() const;

private:
    struct Load {
        std::vector<std::function<void(Texture*)>> receivers;
        std::future<void> decoding;
    };

    /// What adds a texture made on another thread, run on the game thread; it gives the texture or null.
    using Adding = std::function<Texture*()>;
    /// Answers `done` with the texture under `key`: at once when it is here, else once `make`, run on
    /// another thread, has made what adds it. A key already on its way in `loads` waits for the same making.
    void answerWhenMade(std::map<std::string, Load>& loads, const std::string& key,
                        std::function<void(Texture*)> done, std::function<Adding()> make);
    void forget(Texture* texture);

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, Load> loads_;
    /// Those of `addEncodedSoon`, whose pictures are not decoded.
    std::map<std::string, Load> reads_;
    std::vector<Ref<Texture>> uploads_;
    struct Wanted {
        Ref<Texture> texture;
        unsigned frame;
    };
    /// Pictures decoded for being drawn or near, with the last frame that wanted them.
    std::map<Texture*, Wanted> wanted_;
    unsigned frame_ = 0;
    bool keepsPixels_ = true;
};

TextureCache& textures();

}  // namespace engine
