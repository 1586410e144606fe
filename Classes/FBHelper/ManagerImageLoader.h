#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorkQueue.h"

class ImageLoader;

/// Serves the picture requests one at a time, newest first: that is the row the player is looking at.
/// The lists belong to the game thread; the worker does what would cost a frame (the disk, decoding).
class ManagerImageLoader {
public:
    static ManagerImageLoader* getInstance();
    /// Drops every request and stops the worker, if there is a queue at all.
    static void destroy();
    static bool isServing(const ImageLoader* request);

    ManagerImageLoader();
    ~ManagerImageLoader();

    /// Older requests for the same node still fill the cache, but no longer reach the node.
    void supersedeWith(ImageLoader* request);
    void addImgLoaderToQueue(ImageLoader* request);
    void onfinishDown(const ImageLoader* request);
    /// Starts the next request, unless one is being served.
    void processFinishDownload();
    void clearQueue();

private:
    std::deque<engine::Ref<ImageLoader>> waiting_;
    engine::Ref<ImageLoader> active_;
    /// Every request that has a node, including those that only wait for their texture.
    std::vector<engine::Weak<ImageLoader>> pending_;
    engine::WorkQueue worker_;
};
