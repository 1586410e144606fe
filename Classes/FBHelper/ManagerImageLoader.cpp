/*
 * Queues picture requests and runs one at a time. A new request goes to the front of waiting_,
 * moves to active_ when the slot is free, and is fetched with the shared worker. Finishing has two
 * steps: onfinishDown frees the slot, and processFinishDownload starts the next request.
 */
#include "FBHelper/ManagerImageLoader.h"

#include "FBHelper/ImageLoader.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace {

std::unique_ptr<ManagerImageLoader>& instance() {
    return perRun<std::unique_ptr<ManagerImageLoader>>();
}

}  // namespace

ManagerImageLoader* ManagerImageLoader::getInstance() {
    if (!instance()) instance() = std::make_unique<ManagerImageLoader>();
    return instance().get();
}

void ManagerImageLoader::destroy() {
    instance().reset();
}

bool ManagerImageLoader::isServing(const ImageLoader* request) {
    // Looks at the instance directly, because getInstance would create a queue just to answer no.
    return request && instance() && instance()->active_.get() == request;
}

ManagerImageLoader::ManagerImageLoader() = default;
ManagerImageLoader::~ManagerImageLoader() {
    clearQueue();
}

void ManagerImageLoader::supersedeWith(ImageLoader* request) {
    for (ImageLoader* older : pending_) {
        if (older && older->node_.get() == request->node_.get()) older->forgetNode();
    }
    // Removes requests that have died as well as those that just lost their node.
    std::erase_if(pending_, [](const ImageLoader* older) { return !older || !older->node_; });
    pending_.emplace_back(request);
}

void ManagerImageLoader::addImgLoaderToQueue(ImageLoader* request) {
    waiting_.emplace_front(request);
    processFinishDownload();
}

void ManagerImageLoader::onfinishDown(const ImageLoader* request) {
    if (active_.get() == request) active_ = nullptr;
}

void ManagerImageLoader::processFinishDownload() {
    if (active_ || waiting_.empty()) return;
    active_ = waiting_.front();
    waiting_.pop_front();
    active_->fetch(worker_);
}

void ManagerImageLoader::clearQueue() {
    // Nodes are forgotten first, while the strong references in waiting_ and active_ still keep
    // their requests alive.
    for (ImageLoader* request : pending_) {
        if (request) request->forgetNode();
    }
    pending_.clear();
    waiting_.clear();
    active_ = nullptr;
}
