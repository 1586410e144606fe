#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"

namespace engine {

/// One playing, or waiting, of an animation.
struct TrackEntry {
    int track = 0;
    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
    float delay = 0;

    const std::string& name() const { return animation->name; }
};

/// All are called at once, from inside whatever caused them, and may start animations or remove the node.
struct SkeletonListeners {
    std::function<void(const TrackEntry&)> start;
    /// Another animation has taken the track. `end` follows.
    std::function<void(const TrackEntry&)> interrupt;
    /// Once for each animation that started: when it is replaced, or its queued successor starts.
    std::function<void(const TrackEntry&)> end;
    /// The entry's last report; the only one for an entry dropped from the queue.
    std::function<void(const TrackEntry&)> dispose;
    /// The animation has reached its length; a loop does so each time round.
    std::function<void(const TrackEntry&)> complete;
    std::function<void(const TrackEntry&, const std::string& name)> event;
};

/// A cut-out puppet, anchored at its origin. Higher tracks override the channels of lower ones.
class Skeleton : public Node {
public:
    Skeleton();

    /// Reads the two files, once for all the skeletons that show them at a time, and bakes `scale` in. False,
    /// with a log line, leaves it empty.
    bool load(const std::string& jsonPath, const std::string& atlasPath, float scale);
    /// Forgets the files that no skeleton shows any more, and lets go of their pictures.
    static void forgetUnusedAssets();
    /// Null while it is empty.
    const SkeletonData* data() const;
    /// The picture its attachments are cut from; null while it is empty.
    Texture* sheet() const;

    SkeletonListeners& listeners() { return listeners_; }

    /// Plays at once, and drops the track's queue. False, changing nothing, when there is no such animation.
    bool setAnimation(int track, std::string_view name, bool loop);
    /// Plays `delay` seconds after the one before it has reached its length.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Empty when the track plays nothing.
    std::string currentAnimation(int track = 0) const;

protected:
    void update(float dt) override;
    void draw(Renderer& renderer, const Pen& pen) override;

private:
    struct Asset;
    using AssetCache = std::map<std::pair<std::string, std::string>, std::shared_ptr<const Asset>>;
    struct Track {
        TrackEntry entry;
        std::deque<TrackEntry> queue;
        float time = 0;  // in the present pass
        std::size_t nextEvent = 0;
        bool completed = false;
        unsigned playings = 0;  // tells a caller that a listener has started something else
    };

    static std::shared_ptr<const Asset> loadAsset(const std::string& jsonPath, const std::string& atlasPath);
    std::optional<TrackEntry> entryFor(int track, std::string_view name, bool loop, float delay) const;
    void play(const TrackEntry& entry);
    void advance(Track& track, float dt);
    bool reportPassed(Track& track);
    Pose pose() const;

    std::shared_ptr<const Asset> asset_;
    float bakedScale_ = 1;
    SkeletonListeners listeners_;
    std::map<int, Track> tracks_;
    Pose fadingPose_;
    float fadeLeft_ = 0;
};

}  // namespace engine
