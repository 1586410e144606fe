#pragma once

#include <functional>
#include <string>

#include "ParserData/ResIds.h"
#include "engine/scene/Sprite.h"

namespace engine {
struct HttpResponse;
class WorkQueue;
}  // namespace engine

/// How a picture is scaled to its target. The last three also undo the view's stretch.
enum class TYPE_SCALE { Stretch, Fit, Fill, StretchRescaled, FitRescaled, FillRescaled };

/// Where the picture of an address is kept once it has been downloaded.
std::string ImageCacheFile(const std::string& url);

/// One request to put a picture from the network onto a node. Its result reaches nobody once the node has
/// left the scene or has been asked to show another picture. Game thread only.
class ImageLoader : public engine::RefCounted {
public:
    using Notice = std::function<void()>;
    /// Gets the node and a new sprite of the picture.
    using Done = std::function<void(engine::Node*, engine::Sprite*)>;

    static ImageLoader* create() { return engine::make<ImageLoader>(); }

    static void loadImage(const std::string& url, engine::Sprite* node, engine::Size size, Pic placeholder,
                          TYPE_SCALE mode, const Notice& onStart = {}, Notice onFail = {}, Done onDone = {});
    static void loadImage(const std::string& url, engine::Sprite* node, engine::Size size, TYPE_SCALE mode) {
        loadImage(url, node, size, Pic::None, mode);
    }

    /// For a clipping node whose first sprite shows the picture, which always fits the circle.
    static void loadCircleImage(const std::string& url, engine::Node* node, float radius, Pic placeholder,
                                TYPE_SCALE, const Notice& onStart = {}, Notice onFail = {}, Done onDone = {});
    static void loadCircleImage(const std::string& url, engine::Node* node, float radius,
                                TYPE_SCALE mode = TYPE_SCALE::Fit) {
        loadCircleImage(url, node, radius, Pic::None, mode);
    }

private:
    friend class ManagerImageLoader;

    enum class Outcome { Cached, Failed, NotSaved };

    void begin(const std::string& url, engine::Node* node, Pic placeholder, const Notice& onStart,
               Notice onFail, Done onDone);
    /// Called by the queue when the request's turn has come.
    void fetch(engine::WorkQueue& worker);
    void onAnswer(const engine::HttpResponse& response, engine::WorkQueue& worker);
    static void finishLater(const engine::Weak<ImageLoader>& request, Outcome outcome);
    void finish(Outcome outcome);

    void applyCachedImage(bool downloaded);
    void applyLoadedTexture(engine::Texture* texture, bool downloaded);
    bool wanted(bool downloaded) const;
    engine::Sprite* targetSprite() const;
    void scaleToTarget(engine::Sprite* sprite) const;
    void forgetNode();

    bool circular_ = false;
    TYPE_SCALE mode_ = TYPE_SCALE::Fit;
    engine::Size target_;
    std::string url_;
    Notice onFail_;
    Done onDone_;
    engine::Weak<engine::Node> node_;
    bool hooked_ = false;
};
