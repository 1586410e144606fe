/*
 * Puts a picture from the network onto a node, using a folder of downloaded files as its cache. A
 * cached picture is applied at once; otherwise the request shows the placeholder and waits in the
 * queue of `ManagerImageLoader`, which calls `fetch`. Looking up, decoding and writing files for a
 * queued request run on the worker, and the outcome returns to the game thread, where `finish`
 * shows the picture and lets the queue go on. The node is held weakly and dropped as soon as the
 * request has no more use for it.
 */
#include "FBHelper/ImageLoader.h"

#include <algorithm>

#include "Base/MySprite.h"
#include "Base/Util.h"
#include "Base/base64.h"
#include "FBHelper/ManagerImageLoader.h"
#include "engine/core/GameThread.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

namespace {

std::string cacheFolder() {
    return files().writablePath() + "cacle_img";
}

// For a 200 x 100 picture and a 100 x 100 target the factors are 0.5 and 1. Stretch uses both, Fit
// takes 0.5 and shows 100 x 50, and Fill takes 1 and covers the target. The picture must not be
// empty, or this divides by zero.
Vec2 scaleFor(TYPE_SCALE mode, Size picture, Size target) {
    const Vec2 apart{target.width / picture.width, target.height / picture.height};
    if (mode == TYPE_SCALE::Stretch || mode == TYPE_SCALE::StretchRescaled) return apart;
    const bool fits = mode == TYPE_SCALE::Fit || mode == TYPE_SCALE::FitRescaled;
    const float scale = fits ? std::min(apart.x, apart.y) : std::max(apart.x, apart.y);
    return {scale, scale};
}

}  // namespace

std::string ImageCacheFile(const std::string& url) {
    std::string name = base64_encode(url.data(), url.size());
    std::erase(name, '/');
    return cacheFolder() + '/' + name + ".png";
}

void ImageLoader::loadImage(const std::string& url, Sprite* node, Size size, Pic placeholder, TYPE_SCALE mode,
                            const Notice& onStart, Notice onFail, Done onDone) {
    ImageLoader* request = create();
    request->mode_ = mode;
    request->target_ = size;
    request->begin(url, node, placeholder, onStart, std::move(onFail), std::move(onDone));
}

// The mode is ignored and stays Fit. The target is the square around the circle, so a radius of 40
// gives 80 x 80.
void ImageLoader::loadCircleImage(const std::string& url, Node* node, float radius, Pic placeholder,
                                  TYPE_SCALE, const Notice& onStart, Notice onFail, Done onDone) {
    ImageLoader* request = create();
    request->circular_ = true;
    request->target_ = {2 * radius, 2 * radius};
    request->begin(url, node, placeholder, onStart, std::move(onFail), std::move(onDone));
}

void ImageLoader::begin(const std::string& url, Node* node, Pic placeholder, const Notice& onStart,
                        Notice onFail, Done onDone) {
    // Without a node none of the callbacks run, not even `onStart`.
    if (!node) return;
    url_ = url;
    node_ = node;
    onFail_ = std::move(onFail);
    onDone_ = std::move(onDone);
    if (onStart) onStart();

    ManagerImageLoader* queue = ManagerImageLoader::getInstance();
    // Comes before the cache test, so that a picture shown at once also replaces an older request
    // for the node.
    queue->supersedeWith(this);
    if (files().exists(ImageCacheFile(url_))) {
        applyCachedImage(false);
        return;
    }
    if (Sprite* sprite = targetSprite(); sprite && placeholder != Pic::None) {
        MySprite::setTexture(sprite, placeholder);
        if (circular_) scaleToTarget(sprite);
    }
    hooked_ = true;
    // The weak reference keeps the node's callback from holding the request alive.
    node->setExitCallback([request = Weak(this)] {
        if (request) request->forgetNode();
    });
    queue->addImgLoaderToQueue(this);
}

void ImageLoader::fetch(WorkQueue& worker) {
    worker.post([request = Weak(this), url = url_, &worker] {
        // Looked up again, since another request may have stored the same picture while this one
        // waited. The task uses its own copy of the address and does not touch the request.
        if (files().exists(ImageCacheFile(url))) return finishLater(request, Outcome::Cached);
        http().get(url, [request, &worker](const HttpResponse& response) {
            // A request that is still being served vouches for the queue, and so for its worker.
            if (ManagerImageLoader::isServing(request)) request->onAnswer(response, worker);
        });
    });
}

void ImageLoader::onAnswer(const HttpResponse& response, WorkQueue& worker) {
    if (!response.ok()) return finish(Outcome::Failed);
    worker.post([request = Weak(this), file = ImageCacheFile(url_), body = response.body] {
        // Another request may also have stored it during the download.
        if (files().exists(file)) return finishLater(request, Outcome::Cached);
        // The cache is never pruned, so what cannot be shown must not get into it.
        if (!Image::decode(body)) return finishLater(request, Outcome::Failed);
        const bool saved = files().createDirectories(cacheFolder()) && files().write(file, body);
        finishLater(request, saved ? Outcome::Cached : Outcome::NotSaved);
    });
}

// Carries an outcome from the worker to the game thread. A request that is no longer being served
// is left alone.
void ImageLoader::finishLater(const Weak<ImageLoader>& request, Outcome outcome) {
    runOnGameThread([=] {
        if (ManagerImageLoader::isServing(request)) request->finish(outcome);
    });
}

void ImageLoader::finish(Outcome outcome) {
    if (outcome == Outcome::Cached) {
        applyCachedImage(true);
    } else {
        // `NotSaved` ends the request without calling either callback.
        if (outcome == Outcome::Failed && node_ && onFail_) onFail_();
        forgetNode();
    }
    ManagerImageLoader* queue = ManagerImageLoader::getInstance();
    // Reached for each outcome, as the queue has to hear of failures too before it can go on.
    queue->onfinishDown(this);
    queue->processFinishDownload();
}

void ImageLoader::applyCachedImage(bool downloaded) {
    if (!wanted(downloaded)) return forgetNode();
    const std::string file = ImageCacheFile(url_);
    if (onDone_) {
        if (Texture* texture = textures().load(file)) onDone_(node_, make<Sprite>(texture));
    }
    if (circular_) return applyLoadedTexture(textures().load(file), downloaded);
    // The strong reference keeps the request alive until the texture arrives, which may be after
    // the queue has finished with it.
    textures().loadAsync(file, [request = Ref(this), downloaded](Texture* texture) {
        request->applyLoadedTexture(texture, downloaded);
    });
}

void ImageLoader::applyLoadedTexture(Texture* texture, bool downloaded) {
    // A file damaged on the disk makes way for a new download.
    if (!texture) files().remove(ImageCacheFile(url_));
    // Asked again because the node may have left while the texture was loading.
    if (Sprite* sprite = targetSprite(); texture && sprite && wanted(downloaded)) {
        sprite->setTexture(texture);
        scaleToTarget(sprite);
    }
    forgetNode();
}

bool ImageLoader::wanted(bool downloaded) const {
    // A picture from the cache may come while its row is still being built, before it is in the scene.
    return node_ && (!downloaded || node_->running());
}

Sprite* ImageLoader::targetSprite() const {
    if (!circular_) return dynamic_cast<Sprite*>(node_.get());
    // A circle needs a clipping node; with another kind of node, or no sprite among its children,
    // no picture is set.
    if (!dynamic_cast<ClippingNode*>(node_.get())) return nullptr;
    for (Node* child : node_->children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child)) return sprite;
    }
    return nullptr;
}

void ImageLoader::scaleToTarget(Sprite* sprite) const {
    // An empty sprite would make `scaleFor` divide by zero.
    if (Rect(sprite->size()).empty()) return;
    sprite->setScale(scaleFor(mode_, sprite->size(), target_));
    // Depends on the order of `TYPE_SCALE`: the three rescaled modes must stay next to each other.
    if (mode_ >= TYPE_SCALE::StretchRescaled && mode_ <= TYPE_SCALE::FillRescaled)
        Util::reScaleSprite(sprite);
}

void ImageLoader::forgetNode() {
    // Only a callback set by this request is removed. A picture applied straight from the cache
    // never set one, so it leaves the node's callback alone.
    if (node_ && hooked_) node_->setExitCallback(nullptr);
    node_ = nullptr;
}
