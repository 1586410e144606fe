/*
 * Plays a skeleton's animations on numbered tracks and draws the outcome. Each update moves the
 * tracks on, reports the events and endings they pass and starts queued animations; drawing
 * applies all tracks to one pose and draws the slots in the order of the data. Listeners are
 * called in the midst of this and may change what plays. Each track therefore counts its playings,
 * and a count that has changed after a report tells the caller to let go of the track.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Takes a copy, because a listener may replace itself.
void report(auto listener, const auto&... arguments) {
    if (listener) listener(arguments...);
}

}  // namespace

// Shared by all skeletons loaded from the same two paths. Track entries point at animations inside
// it, so they must be cleared before a skeleton lets go of it.
struct Skeleton::Asset {
    SkeletonData data;
    Ref<Texture> sheet;
};

Skeleton::Skeleton() {
    scheduleUpdate();
}

std::shared_ptr<const Skeleton::Asset> Skeleton::loadAsset(const std::string& jsonPath,
                                                           const std::string& atlasPath) {
    // The lookup creates an empty entry, and a failed load leaves it empty, so the next call reads
    // the files again.
    std::shared_ptr<const Asset>& asset = perRun<AssetCache>()[{jsonPath, atlasPath}];
    if (asset) return asset;

    std::string error;
    std::optional<SkeletonData> data;
    if (auto atlas = Atlas::parse(files().read(atlasPath), error)) {
        data = SkeletonData::parse(files().read(jsonPath), std::move(*atlas), error);
    }
    if (!data) {
        log("skeleton: %s: %s", jsonPath.c_str(), error.c_str());
        return nullptr;
    }
    // The sheet is looked for beside the atlas: hero/a.atlas with sheet b.png gives hero/b.png.
    // For a path without a slash, rfind's npos plus one wraps to 0 and the directory is empty.
    Texture* sheet = textures().load(atlasPath.substr(0, atlasPath.rfind('/') + 1) + data->atlas.sheet);
    if (!sheet) log("skeleton: %s: its sheet cannot be read", atlasPath.c_str());
    return asset = std::make_shared<Asset>(Asset{std::move(*data), sheet});
}

Texture* Skeleton::sheet() const {
    return asset_ ? asset_->sheet.get() : nullptr;
}

void Skeleton::forgetUnusedAssets() {
    // A count of one means that only the cache holds the asset; entries left by failed loads count
    // zero and go too.
    std::erase_if(perRun<AssetCache>(), [](const auto& entry) { return entry.second.use_count() <= 1; });
}

bool Skeleton::load(const std::string& jsonPath, const std::string& atlasPath, float scale) {
    // Tracks are emptied but not erased, and their count goes up, so that an advance whose
    // listener called this sees that its animation is gone.
    for (auto& [index, track] : tracks_) track = {.playings = track.playings + 1};
    // The fading pose belongs to the old skeleton, whose bones and slots may differ in number.
    fadeLeft_ = 0;
    bakedScale_ = scale;
    asset_ = loadAsset(jsonPath, atlasPath);
    return asset_ != nullptr;
}

const SkeletonData* Skeleton::data() const {
    return asset_ ? &asset_->data : nullptr;
}

std::optional<TrackEntry> Skeleton::entryFor(int track, std::string_view name, bool loop, float delay) const {
    if (const auto* animation = asset_ ? asset_->data.animation(name) : nullptr)
        return TrackEntry{track, animation, loop, delay};
    log("skeleton: no animation is called %s", std::string(name).c_str());
    return std::nullopt;
}

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    // The name is looked up first, so an unknown one leaves the track and its queue as they were.
    const auto entry = entryFor(track, name, loop, 0);
    if (!entry) return false;
    // The queue is emptied before any listener hears of it, so what a listener queues in reply is
    // kept and follows the new animation.
    for (const TrackEntry& dropped : std::exchange(tracks_[track].queue, {}))
        report(listeners_.dispose, dropped);
    play(*entry);
    return true;
}

bool Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    // An idle track has nothing to wait for, so the animation starts at once and the delay is
    // ignored.
    if (!tracks_[track].entry.animation) return setAnimation(track, name, loop);
    const auto entry = entryFor(track, name, loop, std::max(delay, 0.F));
    if (entry) tracks_[track].queue.push_back(*entry);
    return entry.has_value();
}

std::string Skeleton::currentAnimation(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() && found->second.entry.animation ? found->second.entry.name() : "";
}

void Skeleton::play(const TrackEntry& entry) {
    Track& track = tracks_[entry.track];
    const TrackEntry old = track.entry;
    if (old.animation) {
        // Must be taken before the track changes. It includes a fade still under way, so a quick
        // second change goes on from what is on screen.
        fadingPose_ = pose();
        fadeLeft_ = asset_->data.blend;
    }
    // Time, next event and completion start afresh; only the queue and the count carry over.
    track = {.entry = entry, .queue = std::move(track.queue), .playings = track.playings + 1};

    const unsigned playing = track.playings;
    if (old.animation) {
        report(listeners_.interrupt, old);
        report(listeners_.end, old);
        report(listeners_.dispose, old);
    }
    // If a listener above started something else on this track, this entry is no longer playing
    // and its start is not reported.
    if (track.playings == playing) report(listeners_.start, entry);
}

void Skeleton::update(float dt) {
    // Counted down before the tracks move, so a fade that begins in this frame keeps its full
    // length.
    fadeLeft_ = std::max(0.F, fadeLeft_ - dt);
    for (auto& [index, track] : tracks_) {
        if (track.entry.animation) advance(track, dt);
    }
}

void Skeleton::advance(Track& track, float dt) {
    track.time += dt;
    // A long frame may cover several passes or animations, and each reports all it has to.
    while (reportPassed(track)) {
        const float length = track.entry.animation->length;
        if (track.time < length) return;
        if (!track.queue.empty() && track.time >= length + track.queue.front().delay) {
            const TrackEntry next = track.queue.front();
            // Time beyond the switch goes to the next animation: with length 1, delay 0.5 and a
            // time of 1.7, it starts at 0.2.
            const float carried = track.time - length - next.delay;
            const unsigned playing = track.playings + 1;
            track.queue.pop_front();
            play(next);
            // play raises the count by one; any more means that a listener changed the track,
            // whose time must then be left alone.
            if (track.playings != playing) return;
            track.time = carried;
        } else if (track.entry.loop) {
            if (!track.queue.empty()) track.queue.front().delay -= length;
            track.time -= length;
            // Each pass of a loop reports its events and its completion anew.
            track.nextEvent = 0;
            track.completed = false;
        } else {
            return;
        }
    }
}

/// Reports what the play position has passed. False when a listener took the track or the node away.
bool Skeleton::reportPassed(Track& track) {
    // A copy, because a listener may overwrite the track's entry while it is being reported.
    const TrackEntry entry = track.entry;
    const auto undisturbed = [&, playing = track.playings] { return running() && track.playings == playing; };
    const auto& events = entry.animation->events;
    // The check comes first, because after a listener has loaded another skeleton the events may
    // be gone. An event at the very end of the animation still comes before the completion.
    while (undisturbed() && track.nextEvent < events.size() && events[track.nextEvent].time <= track.time) {
        report(listeners_.event, entry, events[track.nextEvent++].name);
    }
    // A finished animation that does not loop stays past its length frame after frame; the flag
    // keeps the completion to one report.
    if (undisturbed() && track.time >= entry.animation->length && !std::exchange(track.completed, true)) {
        report(listeners_.complete, entry);
    }
    return undisturbed();
}

Pose Skeleton::pose() const {
    Pose pose = Pose::atRest(asset_->data);
    for (const auto& [index, track] : tracks_) {
        if (track.entry.animation) pose.apply(*track.entry.animation, track.time);
    }
    // Time is left only if the blend time is above zero, so the division holds. With a blend of
    // 0.2 and 0.05 left, the new pose counts for 0.75.
    if (fadeLeft_ > 0) pose.blendFrom(fadingPose_, 1 - fadeLeft_ / asset_->data.blend);
    return pose;
}

void Skeleton::draw(Renderer& renderer, const Pen& pen) {
    if (!asset_) return;
    const SkeletonData& data = asset_->data;
    const Pose now = pose();
    // The pen's transform and the loaded scale go in at the root, so each bone's transform already
    // leads to where the renderer draws.
    const auto bones =
        now.boneTransforms(data, pen.transform * Affine::of({}, 0, {bakedScale_, bakedScale_}));
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        // This slot shows no picture at the moment.
        if (now.slots[i].cut == SkeletonData::kNone) continue;
        const SkeletonData::Slot& slot = data.slots[i];
        const Atlas::Cut& cut = data.atlas.cuts[now.slots[i].cut];
        const Pen slotPen{bones[slot.bone], pen.tint * now.slots[i].color.toColor(),
                          slot.additive ? Blend::Additive : Blend::Normal};
        renderer.drawFrame(slotPen, {asset_->sheet, cut.source}, cut.box);
    }
}

}  // namespace engine
